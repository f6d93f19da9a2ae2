#pragma once
// The totals of a viewer's selection (file-transfer request 50), counted while walking the folders, without
// building their trees: one item and time budget for the whole request, however many items are selected, and a
// summary that runs out of it is never reported as complete.
#include <QtGlobal>

#include <functional>

class TMyFtpFileHeader;
class TMyFtpMessageSummary;

namespace ftpsummary {

// Items one summary request may count, over all its selected items together: a large home folder fits. The walk
// keeps only the folders it has seen (for the loop check), so this also bounds its memory.
constexpr qint64 kMaxSummaryItems = qint64(1) << 20;
// How long one summary request may walk; the task serves nothing else meanwhile. A large system folder on a busy
// machine takes several seconds.
constexpr qint64 kMaxSummaryMs = 30000;

struct TBudget {
  qint64 items = kMaxSummaryItems;
  qint64 ms = kMaxSummaryMs;
  std::function<qint64()> clock;  // monotonic milliseconds; empty = the tick count
};

enum class TResult { Complete, OutOfItems, OutOfTime };

// Totals of the children of `selection`, as the task's summary reports them: a file child is described afresh
// (size 0 when that fails) and counted, a folder child is counted with everything below it on disk (links are
// counted as what they name and never descended into, no folder is walked twice, FIFOs, sockets and devices are
// left out), and the items a document gives below any other child are counted as they stand. The children's
// names are used as given (the caller normalizes them).
TResult summarize(TMyFtpFileHeader& selection, TMyFtpMessageSummary& summary, const TBudget& budget = TBudget());

}  // namespace ftpsummary
