// SPDX-License-Identifier: GPL-3.0-or-later
// The connection dialog over a real link on loopback.
#include "ui/net/connection_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <memory>

#include "core/game.h"
#include "core/net/lan_announcement.h"
#include "core/net/relay_hello.h"
#include "core/net/wire.h"
#include "harness/test_world.h"
#include "scores_ui/support/modal_answers.h"
#include "server/relay/relay_server.h"
#include "ui/net/network_link.h"
#include "ui/i18n/translation.h"
#include "ui/net/relay_texts.h"

namespace parvek {
namespace {

// The core's link calls go to the real link; closing the dialog from the core
// closes the one under test.
class DialogWorld : public TestWorld {
 public:
  // The world only holds a reference to the link, so the link must outlive it; in the fixture
  // `link` is declared before `world`, so it is built first and destroyed last.
  explicit DialogWorld(NetworkLink& link) : link_(link) {}
  // What the core sends goes straight onto the real socket, and the core sees whatever Send
  // reports.
  bool SendText(const std::string& bytes) override { return link_.Send(bytes); }
  bool IsLinkOpen() override { return link_.InUse(); }
  // Accepting gives the dialog the Accepted result that the tests wait for once the hello has gone
  // out; before any Open there is no dialog, and the call does nothing.
  void CloseConnectionDialog() override {
    if (dialog) dialog->accept();
  }
  // Not owned: Open points it at each new dialog, and the test's unique_ptr keeps that dialog
  // alive.
  QDialog* dialog = nullptr;

 private:
  NetworkLink& link_;
};

// A port nobody listens on.
quint16 ClosedPort() {
  // Listening on port 0 lets the system choose a free port; the probe is destroyed on return, so
  // the port is unbound again when a test uses it, either for a host to listen on or as a port
  // that refuses a guest.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// A UDP port nobody has bound: each dialog hears and announces on one of its
// own, never on the real network's.
quint16 FreeUdpPort() {
  // Binding to port 0 gets an unused UDP port in the same way; the fixture passes it to each
  // dialog as its LAN port.
  QUdpSocket probe;
  probe.bind(QHostAddress::LocalHost, 0);
  return probe.localPort();
}

// Members are built in declaration order: the LAN port, the link, the world over the link, the
// game over the world, then the box answerer.
class ConnectionDialogTest : public ::testing::Test {
 protected:
  ConnectionDialogTest() : world(link), g(world) {
    // Whatever the link receives is handed to the game as input, as it would be in play.
    link.Attach([this](const Input& input) { DeliverInput(g, input); });
    // The dialog's name box is filled from this, and the hello the host sends carries its wire
    // form.
    g.player1.name = "小明";
  }

  // The role is set before the dialog is built, so the dialog is made for that role; its size and
  // its list of hosts differ between host and guest.
  std::unique_ptr<Form_Connection> Open(bool host) {
    g.session.isHost = host;
    auto dialog = std::make_unique<Form_Connection>(
        g, link, [this](const Input& input) { return DeliverInput(g, input); }, nullptr, lanPort);
    // Registering the dialog lets the core's CloseConnectionDialog accept this dialog and no
    // earlier one.
    world.dialog = dialog.get();
    // The dialog is shown so that its visibility and its widgets' visibility can be checked.
    dialog->show();
    return dialog;
  }
  template <typename W>
  static W* Find(const QWidget& dialog, const char* name) {
    // A missing child records a failure that names it, but null is still returned to the caller.
    W* w = dialog.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  const quint16 lanPort = FreeUdpPort();
  NetworkLink link;
  DialogWorld world;
  Game g;
  // Tests register a handler for each message box they expect, then check that its `unexpected`
  // list stays empty.
  ModalAnswers answers;
};

TEST_F(ConnectionDialogTest, TheMenuChoosesTheRoleAndTheHostsAddressBoxIsGrey) {
  // Each pass builds a fresh dialog; the previous one is destroyed when its unique_ptr goes out of
  // scope at the end of the pass.
  for (bool host : {true, false}) {
    const auto dialog = Open(host);
    EXPECT_EQ(dialog->windowTitle(), "連線方式選擇");
    // 184 x 278 with the frame; a guest's is wider by its list of hosts.
    EXPECT_EQ(dialog->size(), host ? QSize(178, 253) : QSize(382, 253));
    // Only a guest gets a list of hosts nearby.
    EXPECT_EQ(dialog->lanHostList() != nullptr, !host);
    EXPECT_EQ(Find<QLabel>(*dialog, "labLocalIP")->text(), "本機IP：" + NetworkLink::LocalAddress());
    EXPECT_EQ(Find<QLabel>(*dialog, "labPlayerName")->text(), "您的姓名：");
    EXPECT_EQ(dialog->playerNameBox()->text(), "小明");
    EXPECT_EQ(Find<QGroupBox>(*dialog, "Frame1")->title(), "連線方法");
    auto* join = Find<QRadioButton>(*dialog, "Op1(0)");
    auto* wait = Find<QRadioButton>(*dialog, "Op1(1)");
    EXPECT_EQ(join->text(), "加入某主機");
    EXPECT_EQ(wait->text(), "等待加入");
    // The radio buttons show the role chosen beforehand but are both disabled, so the dialog
    // cannot change it.
    EXPECT_EQ(wait->isChecked(), host);
    EXPECT_EQ(join->isChecked(), !host);
    EXPECT_FALSE(join->isEnabled());
    EXPECT_FALSE(wait->isEnabled());
    EXPECT_EQ(Find<QLabel>(*dialog, "labServerIP")->text(), "請輸入主機IP：");
    EXPECT_EQ(dialog->serverIpBox()->text(), NetworkLink::LocalAddress());
    EXPECT_EQ(dialog->serverIpBox()->isEnabled(), !host);
    // A host's address box is disabled and painted grey, because a host listens and does not dial
    // an address.
    EXPECT_EQ(dialog->serverIpBox()->palette().color(QPalette::Base),
              host ? QColor(146, 146, 146) : QColor(255, 255, 255));
    EXPECT_EQ(Find<QLabel>(*dialog, "labServerPort")->text(), "連線Port：");
    // With no earlier connection, the port box offers 13967.
    EXPECT_EQ(dialog->serverPortBox()->text(), "13967");
    EXPECT_EQ(dialog->okButton()->text(), "連線");
    EXPECT_EQ(Find<QPushButton>(*dialog, "cmdExit")->text(), "離開");
    EXPECT_EQ(dialog->cancelButton()->text(), "取消");
    // The status panel stays hidden until a connection is attempted.
    EXPECT_FALSE(dialog->statusPanel()->isVisible());
    EXPECT_EQ(dialog->statusPanel()->pos(), QPoint(8, 0));
    EXPECT_TRUE(dialog->stateLabel()->font().families().contains("新細明體"));
    EXPECT_EQ(dialog->stateLabel()->font().pointSize(), 12);
  }
}

TEST_F(ConnectionDialogTest, WhatCannotWorkIsRefusedInTheDialog) {
  // A port that really is in use, so the last case must be refused with that port's number in the
  // text.
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
  const struct {
    const char* name;
    const char* address;
    QString port;
    QString text;
  } cases[] = {
      {"", "1.2.3.4", "13967", "請輸入姓名."},
      {"小明", "", "13967", "請輸入主機IP."},
      {"小明", "1.2.3.4", "abc", "連線Port必須是1到65535之間的數字."},
      {"小明", "1.2.3.4", "0", "連線Port必須是1到65535之間的數字."},
      {"小明", "1.2.3.4", "65536", "連線Port必須是1到65535之間的數字."},
      {"小明", "1.2.3.4", QString::number(taken.serverPort()),
       QString("連線Port %1已經被其他程式使用.").arg(taken.serverPort())},
  };
  // Each case uses a fresh host dialog; setText fills the address box even though a host's box is
  // disabled.
  for (const auto& c : cases) {
    const auto dialog = Open(true);
    dialog->playerNameBox()->setText(c.name);
    dialog->serverIpBox()->setText(c.address);
    dialog->serverPortBox()->setText(c.port);
    BoxSeen seen;
    // The handler records what the modal box showed and presses OK, so that click() below returns.
    answers.ExpectBox([&seen](QMessageBox* box) {
      seen = Seen(box);
      ModalAnswers::Press(box->button(QMessageBox::Ok));
    });
    dialog->okButton()->click();
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.title, "Chat");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    // The refusal happens before any networking: the dialog stays open, no status is shown and the
    // link is unused.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->statusPanel()->isVisible());
    EXPECT_FALSE(link.InUse());
  }
  EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join("; ").toStdString();
}

// The refusal box keeps the game's caption in Traditional Chinese and is
// translated, caption and text, in the other languages.
TEST_F(ConnectionDialogTest, TheRefusalBoxSpeaksTheLanguageShown) {
  const struct {
    Language language;
    const char* title;
    const char* text;
  } cases[] = {{Language::English, "Connection", "Please enter your name."},
               {Language::Simplified, "联机", "请输入姓名."},
               {Language::Traditional, "Chat", "請輸入姓名."}};
  // Each language is applied in turn before a dialog is opened, so the dialog and its box are
  // built in that language.
  Translation translation;
  for (const auto& c : cases) {
    ASSERT_TRUE(translation.Apply(c.language));
    const auto dialog = Open(true);
    // An empty name triggers the first check, whose text is compared here in every language.
    dialog->playerNameBox()->clear();
    BoxSeen seen;
    answers.ExpectBox([&seen](QMessageBox* box) {
      seen = Seen(box);
      ModalAnswers::Press(box->button(QMessageBox::Ok));
    });
    dialog->okButton()->click();
    EXPECT_EQ(seen.title.toStdString(), c.title);
    EXPECT_EQ(seen.text.toStdString(), c.text);
  }
  EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join("; ").toStdString();
}

TEST_F(ConnectionDialogTest, TheHostListensAndAcceptsTheGuestThatKnocks) {
  const quint16 free = ClosedPort();
  const auto dialog = Open(true);
  // A host passes no address; it listens on the given port, and the link is in use at once.
  dialog->ConnectAtOnce("", QString::number(free));
  EXPECT_TRUE(link.InUse());
  EXPECT_TRUE(dialog->statusPanel()->isVisible());
  EXPECT_EQ(dialog->stateLabel()->text(), "正在等候回應中，請稍後…");
  EXPECT_EQ(g.player1.name, "小明");

  QTcpSocket guest;
  // A bare socket acts as the guest; the host should accept it and close its dialog, within 30 s.
  guest.connectToHost(QHostAddress::LocalHost, free);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 30000));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(g.session.isHost);
  QByteArray hello;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Reads accumulate until two "*&^" terminators have arrived, which means two whole
        // messages.
        hello += guest.readAll();
        return hello.count("*&^") == 2;
      },
      30000));
  // The host first sends the difficulty message, then the connection message with its name in wire
  // form and empty trailing fields.
  EXPECT_EQ(hello.toStdString(), "sendDiff,0,0,0,0*&^Connection,1," + WireName("小明") + ",,*&^");

  // The next dialog closes the connection and offers the same port.
  const auto next = Open(true);
  // Opening the next dialog drops the open connection; its port box offers the port used last.
  EXPECT_FALSE(link.InUse());
  EXPECT_EQ(next->serverPortBox()->text(), QString::number(free));
}

TEST_F(ConnectionDialogTest, TheHostAnnouncesItselfOnlyWhileItWaits) {
  const quint16 free = ClosedPort();
  const auto dialog = Open(true);
  // A host does not announce before it waits, starts once it listens, and stops after the guest is
  // taken; the stop is awaited because it may follow the dialog's closing.
  EXPECT_FALSE(dialog->announcing());
  dialog->ConnectAtOnce("", QString::number(free));
  EXPECT_TRUE(dialog->announcing());

  QTcpSocket guest;
  guest.connectToHost(QHostAddress::LocalHost, free);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 30000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->announcing(); }, 30000));
}

TEST_F(ConnectionDialogTest, TheGuestListsTheHostsItHearsAndJoinsOneWithADoubleClick) {
  QTcpServer nearbyHost;
  ASSERT_TRUE(nearbyHost.listen(QHostAddress::LocalHost, 0));
  const auto dialog = Open(false);
  QListWidget* list = dialog->lanHostList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Find<QLabel>(*dialog, "labLanHosts")->text(), "區域網路上的主機：");

  QUdpSocket announcer;
  // Datagrams go to this dialog's own LAN port on loopback.
  const auto announce = [&](const std::string& datagram) {
    announcer.writeDatagram(datagram.data(), static_cast<qint64>(datagram.size()), QHostAddress::LocalHost, lanPort);
  };
  const std::string hostile = EncodeLanAnnouncement({"壞人", Difficulty::Easy, 1});
  // Two damaged announcements, one with a byte appended and one with its first five bytes
  // replaced, must both be ignored, so only the two valid hosts below may reach the count of two.
  announce(hostile + "x");
  announce("PVKH\x02" + hostile.substr(5));
  // This host announces a port that nobody listens on; it is listed all the same, and it is the
  // one that drops out below.
  announce(EncodeLanAnnouncement({"小明", Difficulty::Hard, 14000}));
  announce(EncodeLanAnnouncement({"阿花", Difficulty::Easy, nearbyHost.serverPort()}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 2; }, 30000));
  // Each entry reads name, difficulty word and address, separated by full-width spaces.
  EXPECT_EQ(list->item(0)->text(), "小明　困難　127.0.0.1");
  EXPECT_EQ(list->item(1)->text(), "阿花　簡單　127.0.0.1");

  // A click fills in the host's address and port.
  dialog->serverIpBox()->setText("10.9.9.9");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(dialog->serverIpBox()->text(), "127.0.0.1");
  EXPECT_EQ(dialog->serverPortBox()->text(), "14000");
  // A single click only fills in the boxes; it does not start connecting.
  EXPECT_FALSE(dialog->statusPanel()->isVisible());

  // A host that keeps announcing stays; one that stops goes.
  QTimer keepAnnouncing;
  // Only the second host keeps announcing, every 500 ms, so the first one must expire from the
  // list within 30 s.
  QObject::connect(&keepAnnouncing, &QTimer::timeout,
                   [&] { announce(EncodeLanAnnouncement({"阿花", Difficulty::Easy, nearbyHost.serverPort()})); });
  keepAnnouncing.start(500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }, 30000));
  EXPECT_EQ(list->item(0)->text(), "阿花　簡單　127.0.0.1");

  // A double click joins it. QTest's double click is only the second press
  // and its double-click event: the first press comes before it.
  const QPoint second = list->visualItemRect(list->item(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
  // The double click starts connecting at once and disables the list while it runs.
  EXPECT_EQ(dialog->stateLabel()->text(), "正在連接主機中，請稍後…");
  EXPECT_FALSE(list->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return nearbyHost.hasPendingConnections(); }, 30000));
  // The port box now holds the port of the host that was joined.
  EXPECT_EQ(dialog->serverPortBox()->text(), QString::number(nearbyHost.serverPort()));
}

TEST_F(ConnectionDialogTest, CancelClosesTheLinkAndAFailedConnectIsShown) {
  const quint16 nobody = ClosedPort();
  const auto dialog = Open(false);
  dialog->ConnectAtOnce("127.0.0.1", QString::number(nobody));
  EXPECT_EQ(dialog->stateLabel()->text(), "正在連接主機中，請稍後…");
  // The refused connection shows a message naming the host's address, and the status panel stays
  // visible for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->stateLabel()->text() == "主機 127.0.0.1 拒絕連線."; }, 30000));
  EXPECT_TRUE(dialog->statusPanel()->isVisible());
  dialog->cancelButton()->click();
  // Cancel rejects the dialog and closes the link.
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(link.InUse());
  // A guest's dialog offers the port it connected to.
  EXPECT_EQ(Open(false)->serverPortBox()->text(), QString::number(nobody));
}

TEST_F(ConnectionDialogTest, TheCloseBoxLeavesAsAGuestButAHostKeepsListening) {
  QTcpServer someHost;
  ASSERT_TRUE(someHost.listen(QHostAddress::LocalHost, 0));
  for (bool host : {true, false}) {
    const auto dialog = Open(host);
    // A host listens on a fresh free port, while a guest connects to a real listener, so that the
    // link is in use in both passes.
    dialog->ConnectAtOnce("127.0.0.1", QString::number(host ? ClosedPort() : someHost.serverPort()));
    ASSERT_TRUE(link.InUse());
    dialog->close();
    // Closing with the close box keeps a host's listener open, but ends a guest's connection.
    EXPECT_EQ(link.InUse(), host);
    // Closed by hand, so that the next pass starts with an unused link.
    link.Close();
  }
}

// The third way: a host's room on a relay on loopback, its code shown, and a
// guest that joins it by the code typed in small letters.
TEST_F(ConnectionDialogTest, ThroughTheRelayTheHostShowsItsCodeAndTheGuestJoinsByIt) {
  RelayServer relay;
  std::string error;
  // The relay listens on a port the system chooses; Start gives no port and fills `error` on
  // failure, and its log messages are dropped.
  const auto relayPort = relay.Start("127.0.0.1", 0, RelayLimits{}, [](std::string_view) {}, &error);
  ASSERT_TRUE(relayPort) << error;
  const RelayAddress where{"127.0.0.1", *relayPort};

  const auto dialog = Open(true);
  dialog->UseRelay(where);
  EXPECT_TRUE(dialog->relayOption()->isVisible());
  // Offering the relay shows its option and makes the dialog 72 pixels taller.
  EXPECT_EQ(dialog->size(), QSize(178, 253 + 72));
  // A host gets its room code from the relay, so its code box is disabled, and it asks with an
  // empty code.
  EXPECT_FALSE(dialog->roomCodeBox()->isEnabled());
  dialog->ConnectThroughRelay({});
  // The code label fills once the relay has opened the room; on timeout the state text is printed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->roomCodeLabel()->text().isEmpty(); }, 30000))
      << dialog->stateLabel()->text().toStdString();
  const QString code = dialog->roomCodeLabel()->text();
  EXPECT_TRUE(NormalRoomCode(code.toStdString()));
  EXPECT_EQ(dialog->stateLabel()->text(), "房間已經開好了，請把房間代碼告訴對方：");
  EXPECT_TRUE(dialog->isVisible());

  // A second game as the guest, in this test's own thread.
  NetworkLink guestLink;
  DialogWorld guestWorld(guestLink);
  Game guestGame(guestWorld);
  guestLink.Attach([&guestGame](const Input& input) { DeliverInput(guestGame, input); });
  guestGame.player1.name = "小華";
  guestGame.session.isHost = false;
  Form_Connection guestDialog(guestGame, guestLink,
                              [&guestGame](const Input& input) { return DeliverInput(guestGame, input); });
  guestWorld.dialog = &guestDialog;
  guestDialog.UseRelay(where);
  EXPECT_TRUE(guestDialog.roomCodeBox()->isEnabled());
  // A leading space and small letters are accepted: the code is trimmed and upper-cased before it
  // is used.
  guestDialog.ConnectThroughRelay(" " + code.toLower());
  // The host's dialog closes once the guest has joined the room.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 30000)) << dialog->stateLabel()->text().toStdString();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // The host's hello reached the guest through the relay and closed its dialog.
  EXPECT_TRUE(QTest::qWaitFor([&] { return guestDialog.result() == QDialog::Accepted; }, 30000));
}

TEST_F(ConnectionDialogTest, TheRelaysRefusalIsShownAndWithoutARelayTheWayIsClosed) {
  RelayServer relay;
  std::string error;
  const auto relayPort = relay.Start("127.0.0.1", 0, RelayLimits{}, [](std::string_view) {}, &error);
  ASSERT_TRUE(relayPort) << error;
  const auto dialog = Open(false);
  dialog->UseRelay(RelayAddress{"127.0.0.1", *relayPort});
  // A code of five characters is refused before the link is used.
  dialog->ConnectThroughRelay("22222");
  EXPECT_FALSE(link.InUse()) << "a code of five characters";
  // A well-formed code that the relay does not know gets the relay's refusal text, and the link
  // closes afterwards.
  dialog->ConnectThroughRelay("222222");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return dialog->stateLabel()->text() == RelayRefusalText(RelayRefusal::UnknownCode); }, 30000))
      << dialog->stateLabel()->text().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !link.InUse(); }, 30000));

  const auto without = Open(false);
  // With no relay the option is hidden and the dialog keeps the guest's plain size.
  without->UseRelay(std::nullopt);
  EXPECT_FALSE(without->relayOption()->isVisible());
  // A guest's dialog: the inputs and the column of hosts nearby.
  EXPECT_EQ(without->size(), QSize(382, 253));
  // A room asked for on the command line is refused, not tried as a host.
  BoxSeen seen;
  answers.ExpectBox([&seen](QMessageBox* box) {
    seen = Seen(box);
    ModalAnswers::Press(box->button(QMessageBox::Ok));
  });
  // Asking for a room with no relay shows a warning box and uses no link.
  without->ConnectThroughRelay("K7MX2Q");
  EXPECT_EQ(seen.text, "沒有中繼站可用：請設定網路排行榜伺服器，或用 --relay 指定中繼站.");
  EXPECT_FALSE(link.InUse());
}

}  // namespace
}  // namespace parvek
