#pragma once
// What the settings window's tests share: waiting on the event loop, fixture options files (with elements this
// build does not know), the OK press, custom-server list options and message-box answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QElapsedTimer>
#include <functional>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "host/host_opt.h"
#include "internetid/sync_server_connect.h"
#include "internetid/sync_server_connect_context_of_host.h"
#include "tests/ui/widget_test_kit.h"
#include "ui/settings_dialog.h"

namespace settingstest {

// Bounds for a failing window only; a working one is done long before.
constexpr int kWaitMs = 30000;

inline bool waitFor(const std::function<bool()>& done, int ms = kWaitMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

template <class T>
T* child(QWidget* parent, const char* name) {
  T* found = parent->findChild<T*>(QLatin1String(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

inline QString optionsFile(bool agentMode, const uitest::TTemporaryOptions& env) {
  return (agentMode ? env.userFolder() : env.machineFolder()) + QStringLiteral("/") + THostOpt::OptionsFileName;
}

// Writes the options through `edit`, then adds elements this build does not know, in a section and at the top.
inline void writeOptions(const QString& file, const std::function<void(THostOpt&)>& edit) {
  {
    THostOpt options(file);
    if (edit) edit(options);
    ASSERT_TRUE(options.save(true));
  }
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  QByteArray text = in.readAll();
  in.close();
  ASSERT_TRUE(text.contains("</host_general>"));
  text.replace("</host_general>", "<future_flag>7</future_flag></host_general>");
  text.replace("</host_settings>", "<future_section><x>1</x></future_section></host_settings>");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(text);
}

inline QByteArray fileBytes(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// OK, then the events until the window has closed.
inline bool pressOk(TfmSettings& dialog) {
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  return waitFor([&] { return !dialog.isVisible(); });
}

inline QString serverListOption(const QList<TSyncServerConnect*>& entries) {
  TSyncServerConnectContextOfHost context(false);
  for (TSyncServerConnect* entry : entries) context.servers << entry;
  QByteArray document;
  EXPECT_TRUE(context.serialize(document));
  return THashUtils::DataToBase64(document);
}

inline TSyncServerConnect* serverEntry(const QString& id, const QString& caption, const QString& host, int port = 5655) {
  auto* entry = new TSyncServerConnect();
  entry->fId = id;
  entry->caption = caption;
  entry->host = host;
  entry->port = port;
  return entry;
}

inline uitest::TModalDriver::Answer answer(QMessageBox::StandardButton button, QString* text = nullptr) {
  return [button, text](QWidget* d) {
    auto* box = qobject_cast<QMessageBox*>(d);
    ASSERT_NE(box, nullptr);
    if (text) *text = box->text();
    box->button(button)->click();
  };
}

class SettingsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fEnv.isValid());
    TMyEncryption::initSimpleEncryption(
        std::vector<unsigned char>(GlobalConst::SimpleCryptKey.begin(), GlobalConst::SimpleCryptKey.end()));
  }
  uitest::TTemporaryOptions fEnv;
};

// ---- navigation ----

}  // namespace settingstest
