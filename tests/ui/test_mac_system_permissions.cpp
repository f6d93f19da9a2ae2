// The system-permissions dialog: its form, indicators that follow the permission state (the stand-in file) on
// each refresh, and buttons that open the matching settings pane through the URL opener.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "host/objc_utils.h"
#include "tests/common/test_support.h"
#include "ui/mac_system_permissions.h"

namespace {

// Takes over the system-preferences URL scheme so opened URLs are recorded instead of opened; the
// destructor gives the scheme back so later tests get the default handling.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  UrlRecorder() { QDesktopServices::setUrlHandler("x-apple.systempreferences", this, "open"); }
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler("x-apple.systempreferences"); }
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toString(); }
};

// An indicator's state is its style sheet; returns "<missing>" when the label is absent so the
// comparison fails with a readable value.
QString indicator(QDialog& dialog, const char* name) {
  auto* label = dialog.findChild<QLabel*>(name);
  return label ? label->styleSheet() : QStringLiteral("<missing>");
}

// Style sheets the indicators show when a permission is granted or missing.
const QString kGranted = "image: url(:/images/sys-access-checked.svg);";
const QString kMissing = "image: url(:/images/sys-access-unchecked.svg);";

// Checks fixed geometry, modality, the absent maximize button and the exact texts of every label
// and button.
TEST(MacSystemPermissions, FormTextsAndNames) {
  TfmMacSystemPermissions dialog;
  EXPECT_EQ(dialog.objectName(), "TfmMacSystemPermissions");
  EXPECT_EQ(dialog.windowTitle(), "System permissions for Kelvane");
  EXPECT_EQ(dialog.size(), QSize(579, 446));
  EXPECT_EQ(dialog.minimumSize(), QSize(400, 400));
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
  const std::pair<const char*, QString> labels[] = {
      {"lbTitle", "<h1>Set up permissions for Kelvane</h>"},
      {"lbDescription1",
       "In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure "
       "Kelvane functions correctly, please follow the steps below:"},
      {"lbEnableScreenAccessText", "<b>Enable screen view and recording</b>"},
      {"lbEnableControlText", "<b>Enable mouse and keyboard control</b>"},
      {"lbDescription2",
       "You can access this window later by clicking on the Host icon in the menu bar and selecting System access. "},
      {"lbDescription3",
       "<i>Your privacy and security are important to us. These permissions are necessary for the app to work and "
       "will not be used for any other purpose.</i>"},
  };
  for (const auto& [name, text] : labels) {
    auto* label = dialog.findChild<QLabel*>(name);
    ASSERT_TRUE(label) << name;
    EXPECT_EQ(label->text(), text) << name;
  }
  const std::pair<const char*, QString> buttons[] = {
      {"pbSetupScreenRecording", "Set up Screen Recording"},
      {"pbSetupAccessibility", "Set up Accessibility"},
      {"pbClose", "Close"},
  };
  for (const auto& [name, text] : buttons) {
    auto* button = dialog.findChild<QPushButton*>(name);
    ASSERT_TRUE(button) << name;
    EXPECT_EQ(button->text(), text) << name;
  }
  for (const char* name : {"widget", "widget_2", "widget_3"}) EXPECT_TRUE(dialog.findChild<QWidget*>(name)) << name;
  EXPECT_TRUE(dialog.findChild<QFormLayout*>("formLayout"));
  for (const char* name : {"lbCaptureIndicator", "lbAccessibilityIndicator"})
    EXPECT_EQ(dialog.findChild<QLabel*>(name)->minimumSize(), QSize(32, 32)) << name;
}

TEST(MacSystemPermissions, IndicatorsFollowThePermissionState) {
  struct Case {
    const char* name;
    QByteArray file;  // empty: no stand-in file
    QString capture;
    QString accessibility;
  };
  // Keys and values are trimmed, as in " accessibility = denied ". A key absent from the file
  // reads as granted, denied and undecided read as missing, and "maybe" or an empty value read as
  // granted.
  const Case cases[] = {
      {"no file: granted", "", kGranted, kGranted},
      {"both denied", "screen_capture=denied\naccessibility=denied\n", kMissing, kMissing},
      {"capture undecided", "screen_capture=undecided\n", kMissing, kGranted},
      {"accessibility denied", " accessibility = denied \n", kGranted, kMissing},
      {"unknown state reads granted", "screen_capture=maybe\naccessibility=\n", kGranted, kGranted},
  };
  // One dialog serves all cases: each updateView reads the file again, so the indicators follow
  // each new content.
  TfmMacSystemPermissions dialog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/permissions", c.file));
    // What the refresh timer does every second.
    dialog.updateView();
    EXPECT_EQ(indicator(dialog, "lbCaptureIndicator"), c.capture);
    EXPECT_EQ(indicator(dialog, "lbAccessibilityIndicator"), c.accessibility);
  }
}

// The buttons open their panes in click order, and clicking changes no indicator: accessibility
// still reads denied from the file.
TEST(MacSystemPermissions, ButtonsOpenTheirSettingsPane) {
  ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/permissions", "accessibility=denied\n"));
  UrlRecorder recorder;
  TfmMacSystemPermissions dialog;
  dialog.show();
  EXPECT_TRUE(recorder.opened.isEmpty());
  dialog.findChild<QPushButton*>("pbSetupAccessibility")->click();
  dialog.findChild<QPushButton*>("pbSetupScreenRecording")->click();
  EXPECT_EQ(recorder.opened, QStringList({TObjCUtils::kAccessibilityPaneUrl, TObjCUtils::kScreenCapturePaneUrl}));
  EXPECT_EQ(indicator(dialog, "lbAccessibilityIndicator"), kMissing);
  // Close accepts the dialog and hides it.
  dialog.findChild<QPushButton*>("pbClose")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace

#include "test_mac_system_permissions.moc"
