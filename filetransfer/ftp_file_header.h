#pragma once
// One file-system item of a file-transfer channel and, below it, its children: what a folder listing, a lookup,
// a selection or an upload's folder and file attributes travel as. The tree operations here never touch the file
// system; the ones that do (listing, describing, applying attributes) are in ftp_file_scan.cpp.
#include <QList>
#include <QString>
#include <functional>

#include "foundation/xml_base.h"

class TMyFtpMessageSummary;

// A viewer's tree is a folder and its selected items, a few levels at most, and a path holds at most about two
// thousand components; a deeper document is refused before it is recursed into.
constexpr int kMaxFileTreeDepth = 256;
// Items one document may carry: a viewer's selection of a very large folder fits; a flood that would cost the
// service gigabytes of items does not.
constexpr qsizetype kMaxReadTreeItems = qsizetype(1) << 18;
// Items one scan may collect below the item it lists (about half a kilobyte each): enough for the summary of a
// large home folder; past it the scan stops adding items and says so in the technical log.
constexpr qsizetype kMaxScanTreeItems = qsizetype(1) << 20;

class TMyFtpFileHeader : public TMyXmlBase {
 public:
  enum : unsigned {
    Item_Kind_Unknown = 0,  // not yet known; listed as a folder
    Item_Kind_File = 2,
    Item_Kind_Folder = 3,
    Item_Kind_Drive = 4,
    Item_Kind_Computer = 5,   // its children are the drives
    Item_Kind_List_Head = 6,  // the nameless item a folder listing puts first
  };
  enum : unsigned { Drive_Kind_Fixed = 3 };
  enum : unsigned { Source_Platform_Windows = 1, Source_Platform_Host = 2 };
  enum : unsigned { Win_Attr_Read_Only = 0x1 };

  // Names a viewer may give instead of a path (see TFtpSpecialFolders).
  static const QString Special_Folder_Computer;
  static const QString Special_Folder_User_Documents;
  static const QString Special_Folder_User_Desktop;
  static const QString Special_Folder_Common_Desktop;
  static const QString Special_Folder_Program_Data;

  TMyFtpFileHeader();
  ~TMyFtpFileHeader() override;  // deletes the children

  // Read as a stream straight into the items, never built as a document tree, so a large tree costs only its
  // items. A document nested deeper than kMaxFileTreeDepth, or with more than kMaxReadTreeItems items, reads as
  // one that does not parse (every field empty, no children), with a technical-log line, and gives false.
  bool unSerialize(const QByteArray& in) override;
  void serializeToNode(QDomElement& el) override;
  // The document serialize() makes (never compressed here), written straight from the fields without building a
  // document tree, so a listing costs time and memory in proportion to its size (ftp_tree_writer.cpp). False,
  // with `out` holding a part, as soon as the document passes `limit` bytes; a negative limit has none.
  bool writeDocument(QByteArray& out, qint64 limit = -1);
  // The length of writeDocument's document, counted without writing it. With a non-negative `limit` the count
  // stops soon after passing it: the value is then above the limit but not the whole length.
  qint64 documentBytes(qint64 limit = -1);
  // writeDocument's whole document handed to `sink` in order, in pieces of at most kDocumentPieceBytes (one
  // buffer reused), so a large document is never held whole.
  static constexpr qsizetype kDocumentPieceBytes = qsizetype(1) << 16;
  void writeDocumentPieces(const std::function<void(const char*, qsizetype)>& sink);
  // Nothing is read from a null element.
  void unSerializeFromNode(QDomElement& el) override;

  // Takes ownership of `child` and puts it first (front) or last; sets its parent id. Ignores a null child, one
  // that is already a child of this item, this item itself, its ancestors and an item owned by another parent.
  void addItem(TMyFtpFileHeader* child, bool front);
  // Deletes every child.
  void clearItems();
  // Calls `visitor` for every item below `start`, depth first, parents before their children, children in list
  // order; `start` itself is not visited.
  void walkAllItems(TMyFtpFileHeader* start, const std::function<void(TMyFtpFileHeader*)>& visitor);
  // Every item below this one, in walkAllItems order.
  QList<TMyFtpFileHeader*> getAllItems();
  // Bytes and count of the files, count of the folders below this item; other kinds are not counted.
  void getSummary(TMyFtpMessageSummary& summary);
  // The children, in list order; owned by this item.
  QList<TMyFtpFileHeader*> items();
  // Deletes the child at `index` (and its children); an index outside the list changes nothing.
  void deleteItemAt(qsizetype index);

  // --- File-system operations (ftp_file_scan.cpp) ---
  // "\" becomes "/" and every run of "/" becomes one.
  static QString normalizeIncomingPath(QString path);
  // Lists a folder or drive item into its children; `wholeTree` lists every folder below it too. Symbolic links
  // are listed but never descended into, and no folder is listed twice in one walk.
  void searchAndFillContent(bool wholeTree);
  // Describes the item named by its own "fn"; false (and "e" 10) when it is missing or neither file nor folder.
  bool fillCurrentItem();
  // Makes the item's children the host's drives: "/" and the home folder.
  static void fillDrives(TMyFtpFileHeader* item);
  // Lists an item for browsing: the drives for an empty path or the computer marker, else the folder with a
  // list head first. False when the folder is missing.
  static bool listPath(TMyFtpFileHeader* item);
  // Applies the attributes and times to the file or folder "fn", never through a symbolic link, never setting
  // the set-user-id or set-group-id bit, changing owners only when running as root. False when a mode or owner
  // the item asks for could not be given.
  bool applyAttrs();
  // The same for a file or folder the caller has open as `fd`, so the attributes land on exactly that file.
  bool applyAttrsToOpenFile(int fd);

  // The item's fields, named after their elements.
  QString fId;                 // "id": a new braced UUID at construction
  QString fParentId;           // "p_id"
  QString fFileName;           // "fn": full path with "/" separators
  unsigned fItemKind = Item_Kind_Unknown;  // "i_k"
  qint64 fSize = 0;            // "s"
  unsigned fError = 0;         // "e": 0, or 10 when the path does not exist
  qint64 fDateWrite = 0;       // "dt_w": UTC seconds since the epoch, 0 when unknown
  qint64 fDateCreate = 0;      // "dt_c": birth time, same unit
  unsigned fDriveKind = 0;     // "dr_k"
  unsigned fSourcePlatform = 0;  // "src_pl"
  bool fWinAttrValid = false;  // "win_v"
  unsigned fWinAttr = 0;       // "win_a"
  bool fPosixValid = false;    // "px_v"
  unsigned fPosixMode = 0;     // "px_m": the low 12 bits of the mode
  unsigned fPosixUid = 0;      // "px_u"
  unsigned fPosixGid = 0;      // "px_g"
  QString fPosixUserName;      // "px_un"
  QString fPosixGroupName;     // "px_gn"
  QString fDescription;        // "desc": carried, never set or used here
  int fIconIndex = 0;          // "icn_idx": carried, never set or used here
  bool fOverwrite = false;     // "ovwr": carried, never set or used here
  QString fSpecialFolder;      // "s_f": the item's special-folder marker, empty for ordinary items

 private:
  class TStreamReader;
  // Appends or prepends a child known to be new (made by a scan or a read); no membership checks.
  void adoptItem(TMyFtpFileHeader* child, bool front);
  void resetAttributes();
  // What applyAttrs and applyAttrsToOpenFile share: `mode` is the target's current mode, the callbacks change
  // the mode, the owners and the modification time of the one target, each saying whether it could.
  bool applyTo(unsigned mode, const std::function<bool(unsigned)>& setMode,
               const std::function<bool(unsigned, unsigned)>& setOwners, const std::function<void(qint64)>& setTime);
  void writeNode(QDomElement& el, int depth);
  // Writes the item below `depth` levels to a byte sink (ftp_tree_writer.cpp); false once past `limit`.
  template <class Sink>
  bool writeItemTo(Sink& out, int depth, qint64 limit);
  static constexpr const char* kItemTagBytes = "file_header";
  static constexpr const char* kListTagBytes = "file_header_s";
  void readNode(QDomElement& el);
  // Lists the folder open as `fd` (taken over) into this item; `state` carries the walk's visited folders and
  // item budget.
  struct TScanState;
  void scanFolder(int fd, bool wholeTree, int depth, TScanState& state);

  QList<TMyFtpFileHeader*> fItems;
  TMyFtpFileHeader* fOwner = nullptr;  // the item whose child list holds this one
};
