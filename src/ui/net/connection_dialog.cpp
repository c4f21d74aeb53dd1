// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/net/connection_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "core/game.h"
#include "core/net/connection_form.h"
#include "core/net/link_commands.h"
#include "core/net/relay_hello.h"
#include "core/support/texts.h"
#include "ui/common/dialog_frame.h"
#include "ui/i18n/tr.h"
#include "ui/net/lan_announcer.h"
#include "ui/net/lan_listener.h"
#include "ui/net/network_link.h"

namespace parvek {
namespace {

// The column of inputs; the status panel covers it once 連線 is pressed.
constexpr QSize kOuterSize(184, 278);
// With a relay to go through, the dialog grows by the third way's rows, and
// the status panel by the room code's; without one it is as it always was.
constexpr int kRelayRows = 72;
// The status panel's height without a relay; UseRelay adds kRelayRows to it, so 248 + 72 = 320
// when there is a relay.
constexpr int kStatusHeight = 248;
// TextId marks it as a source text; UseRelay shows it through Tr in the relay label.
constexpr const char* kNoRelayText = TextId("沒有中繼站可用：請設定網路排行榜伺服器，或用 --relay 指定中繼站.");
// The width every control of the left column shares; that column starts at x = 8.
constexpr int kColumnWidth = 162;
// A guest's dialog is wider by the column of hosts nearby.
constexpr int kLanColumnLeft = 178, kLanColumnWidth = 196;
// A guest's width is 184 + 196 + 8 = 388; the height stays 278.
constexpr QSize kGuestOuterSize(kOuterSize.width() + kLanColumnWidth + 8, kOuterSize.height());
// The item data roles under which each listed host keeps its address and port as strings, read
// back on a click or a double click.
constexpr int kAddressRole = Qt::UserRole, kPortRole = Qt::UserRole + 1;

// Turns the core's refusal reason into the text shown in the warning box.
QString RefusalText(ConnectionRefusal why) {
  switch (why) {
    case ConnectionRefusal::NoName: return Tr("請輸入姓名.");
    case ConnectionRefusal::NoAddress: return Tr("請輸入主機IP.");
    case ConnectionRefusal::PortOutOfRange: return Tr("連線Port必須是1到65535之間的數字.");
  }
  // Reached only for a value outside the listed cases, and gives an empty text.
  return {};
}

// Names, positions and sizes a widget in its parent's coordinates and returns it with its own
// type, so a control is made and placed in one statement.
template <typename W>
W* Place(W* widget, const char* name, int x, int y, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, width, height);
  return widget;
}

// Changes only the Base role, the fill behind the text, on a copy of the box's palette.
void SetBoxColour(QLineEdit* box, QColor colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  box->setPalette(palette);
}

}  // namespace

// Every control is built at a fixed position before anything is wired, because UseRelay and
// RoleChosen below use widgets made earlier.
Form_Connection::Form_Connection(const Game& g, NetworkLink& link, Deliver deliver, QWidget* parent,
                                 quint16 lanPort)
    : QDialog(parent), g_(g), link_(link), deliver_(std::move(deliver)) {
  setObjectName("Form_Connection");
  const bool host = g_.session.isHost;
  SetUpFixedDialog(*this, Tr("連線方式選擇"), host ? kOuterSize : kGuestOuterSize);
  // Read right after SetUpFixedDialog, so each UseRelay call sets the height from this plain value
  // and never adds the relay rows twice.
  plainHeight_ = height();
  setFont(MingFont(9));

  link_.Close();
  const QString localIp = NetworkLink::LocalAddress();
  Place(new QLabel(Tr("本機IP：%1").arg(localIp), this), "labLocalIP", 8, 8, kColumnWidth, 16);
  Place(new QLabel(Tr("您的姓名："), this), "labPlayerName", 8, 30, kColumnWidth, 16);
  playerNameBox_ = Place(new QLineEdit(QString::fromStdString(g_.player1.name), this), "txtPlayerName", 8, 48,
                         kColumnWidth, 22);
  auto* roleGroup = Place(new QGroupBox(Tr("連線方法"), this), "Frame1", 8, 76, kColumnWidth, 62);
  joinOption_ = Place(new QRadioButton(Tr("加入某主機"), roleGroup), "Op1(0)", 12, 18, 140, 18);
  waitOption_ = Place(new QRadioButton(Tr("等待加入"), roleGroup), "Op1(1)", 12, 38, 140, 18);
  Place(new QLabel(Tr("請輸入主機IP："), this), "labServerIP", 8, 144, kColumnWidth, 16);
  addressBox_ = Place(new QLineEdit(localIp, this), "txtServerIP", 8, 162, kColumnWidth, 22);
  Place(new QLabel(Tr("連線Port："), this), "labServerPort", 8, 194, 70, 16);
  // The link's local port comes first, then its remote port; when both read 0 the box shows
  // kDefaultPort.
  const quint16 lastPort = link_.localPort() != 0 ? link_.localPort() : link_.remotePort();
  portBox_ = Place(new QLineEdit(QString::number(lastPort != 0 ? lastPort : kDefaultPort), this),
                         "txtServerPort", 80, 192, 90, 22);
  connectButton_ = Place(new QPushButton(Tr("連線"), this), "cmdOK", 8, 222, 76, 26);
  auto* leaveButton = Place(new QPushButton(Tr("離開"), this), "cmdExit", 94, 222, 76, 26);

  // The third way, below the others: through the relay.
  relayRows_ = Place(new QWidget(this), "relayRows", 0, 252, kOuterSize.width(), kRelayRows);
  // The relay rows start at y = 252, below the 連線 and 離開 buttons; UseRelay shows or hides them.
  relayOption_ = Place(new QCheckBox(Tr("經由中繼站連線"), relayRows_), "chkRelay", 8, 4, kColumnWidth, 18);
  relayLabel_ = Place(new QLabel(relayRows_), "labRelay", 8, 24, kColumnWidth, 16);
  Place(new QLabel(Tr("房間代碼："), relayRows_), "labRoomCode", 8, 48, 70, 16);
  roomCodeBox_ = Place(new QLineEdit(relayRows_), "txtRoomCode", 80, 46, 90, 22);
  // Allows four characters beyond kRoomCodeLength; NormalRoomCode decides what the typed text
  // means.
  roomCodeBox_->setMaxLength(static_cast<int>(kRoomCodeLength) + 4);

  // Sits at the top of the left column with a filled background, so once raised it covers the
  // inputs behind it.
  statusPanel_ = Place(new QGroupBox(this), "Frame2", 8, 0, kColumnWidth, kStatusHeight);
  statusPanel_->setAutoFillBackground(true);
  stateLabel_ = Place(new QLabel(statusPanel_), "labState", 8, 24, kColumnWidth - 16, 150);
  stateLabel_->setFont(MingFont(12));
  stateLabel_->setWordWrap(true);
  stateLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // A host's room code, large, to read out or copy to the guest.
  roomCodeLabel_ = Place(new QLabel(statusPanel_), "labRoomCodeShown", 8, 186, kColumnWidth - 16, 40);
  roomCodeLabel_->setFont(MingFont(22));
  roomCodeLabel_->setAlignment(Qt::AlignCenter);
  roomCodeLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Copies the label's current text, which ShowRoomCode sets.
  auto* copyButton = Place(new QPushButton(Tr("複製代碼"), statusPanel_), "cmdCopyCode", 43, 232, 76, 26);
  connect(copyButton, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(roomCodeLabel_->text()); });
  // Two slots follow roomOpened: this one shows the code, and the one two lines below reveals the
  // copy button, which stays hidden until then.
  connect(&link_, &NetworkLink::roomOpened, this, &Form_Connection::ShowRoomCode);
  copyButton->hide();
  connect(&link_, &NetworkLink::roomOpened, copyButton, &QWidget::show);
  // Its y of 200 holds only without a relay; UseRelay moves it down by the relay rows.
  cancelButton_ = Place(new QPushButton(Tr("取消"), statusPanel_), "cmdCancel", 43, 200, 76, 26);
  statusPanel_->hide();
  // Starts with the relay way closed; a later UseRelay call with an address opens it.
  UseRelay(std::nullopt);

  if (host) {
    // A host only announces; the announcer stays quiet until Start, which ConnectClicked calls
    // after Listen succeeds.
    announcer_ = new LanAnnouncer(lanPort, this);
  } else {
    Place(new QLabel(Tr("區域網路上的主機："), this), "labLanHosts", kLanColumnLeft, 8, kLanColumnWidth, 16);
    lanHostList_ = Place(new QListWidget(this), "lstLanHosts", kLanColumnLeft, 26, kLanColumnWidth, 222);
    // A guest listens on the UDP port the hosts announce to, and every change in what it hears
    // rebuilds the list.
    listener_ = new LanListener(lanPort, this);
    connect(listener_, &LanListener::hostsChanged, this, &Form_Connection::ShowLanHosts);
    connect(lanHostList_, &QListWidget::itemClicked, this, &Form_Connection::LanHostPicked);
    // A double click fills both boxes and presses 連線 at once; a single click only fills them.
    connect(lanHostList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      ConnectAtOnce(item->data(kAddressRole).toString(), item->data(kPortRole).toString());
    });
  }

  // The menu chose the role; it cannot be changed here.
  (host ? waitOption_ : joinOption_)->setChecked(true);
  // Both options are disabled, so RoleChosen runs here once and is never called from a toggle.
  joinOption_->setEnabled(false);
  waitOption_->setEnabled(false);
  RoleChosen();

  connect(connectButton_, &QPushButton::clicked, this, &Form_Connection::ConnectClicked);
  connect(leaveButton, &QPushButton::clicked, this, &Form_Connection::CloseLinkAndLeave);
  connect(cancelButton_, &QPushButton::clicked, this, &Form_Connection::CloseLinkAndLeave);
  connect(&link_, &NetworkLink::linkFailed, this, &Form_Connection::ShowState);
  // Only a host's link takes a guest that knocks; the destructor turns this off again.
  link_.TakeGuests(host);
}

// Stops the link from taking guests once the dialog is gone, whichever role it had.
Form_Connection::~Form_Connection() { link_.TakeGuests(false); }

// A guest's address box is editable and white, reset to this machine's address; a host's is
// disabled and grey.
void Form_Connection::RoleChosen() {
  const bool guest = joinOption_->isChecked();
  addressBox_->setEnabled(guest);
  if (guest) addressBox_->setText(NetworkLink::LocalAddress());
  SetBoxColour(addressBox_, guest ? QColor(255, 255, 255) : QColor(146, 146, 146));
}

// An empty argument leaves that box as it is, then the same checks as a press of 連線 run.
void Form_Connection::ConnectAtOnce(const QString& address, const QString& port) {
  if (!address.isEmpty()) addressBox_->setText(address);
  if (!port.isEmpty()) portBox_->setText(port);
  ConnectClicked();
}

// Each layout change adds the same extra amount to the dialog's height, the status panel's height
// and the cancel button's y. With a relay that is 200 + 72 = 272 for the button; without one
// everything returns to the plain values.
void Form_Connection::UseRelay(const std::optional<RelayAddress>& relay) {
  relay_ = relay;
  const int extra = relay ? kRelayRows : 0;
  setFixedHeight(plainHeight_ + extra);
  relayRows_->setVisible(relay.has_value());
  statusPanel_->resize(kColumnWidth, kStatusHeight + extra);
  cancelButton_->move(cancelButton_->x(), 200 + extra);
  relayOption_->setEnabled(relay.has_value());
  // Without a relay the box is also unticked, so ConnectClicked cannot take the relay way.
  if (!relay) relayOption_->setChecked(false);
  relayLabel_->setText(relay ? Tr("中繼站：") + relay->host + ":" + QString::number(relay->port) : Tr(kNoRelayText));
  // Only a guest types a room code; a host's code arrives from the relay through roomOpened.
  roomCodeBox_->setEnabled(relay && !g_.session.isHost);
}

void Form_Connection::ConnectThroughRelay(const QString& code) {
  if (!relay_) return Refuse(kNoRelayText);
  // Ticking the box and filling in the code makes ConnectClicked take the relay way.
  relayOption_->setChecked(true);
  roomCodeBox_->setText(code);
  ConnectClicked();
}

// relay_ is read without a check; ConnectClicked calls this only when relay_ holds a value.
void Form_Connection::ConnectThroughRelayClicked() {
  // The name and the relay's address go through the same checks as a
  // direct link's; the code is the guest's alone.
  const ConnectionAnswer answer =
      Answer({playerNameBox_->text().toStdString(), relay_->host.toStdString(), std::to_string(relay_->port)});
  // The core's answer decides the role. A refusal stops here, Listen makes a host who opens a
  // room, and any other step makes a guest who joins with the code.
  if (answer.step == ConnectionStep::Refuse) return Refuse(RefusalText(answer.refusal));
  if (answer.step == ConnectionStep::Listen) {
    ShowState(Tr("正在向中繼站開房間，請稍後…"));
    return link_.OpenRoom(relay_->host, relay_->port);
  }
  // The typed code is normalised before joining; a code that does not fit is refused and nothing
  // is sent.
  const std::optional<std::string> code = NormalRoomCode(roomCodeBox_->text().toStdString());
  if (!code) return Refuse(Tr("請輸入六個字的房間代碼."));
  ShowState(Tr("正在經由中繼站加入房間，請稍後…"));
  link_.JoinRoom(relay_->host, relay_->port, *code);
}

void Form_Connection::ShowRoomCode(const QString& code) {
  ShowState(Tr("房間已經開好了，請把房間代碼告訴對方："));
  roomCodeLabel_->setText(code);
}

void Form_Connection::ConnectClicked() {
  // The relay way is taken only when a relay is known and its box is ticked; otherwise the typed
  // address and port are used.
  if (relay_ && relayOption_->isChecked()) return ConnectThroughRelayClicked();
  const ConnectionAnswer answer =
      Answer({playerNameBox_->text().toStdString(), addressBox_->text().toStdString(), portBox_->text().toStdString()});
  // The core's answer selects one of three steps; there is no default, so a step outside these
  // three does nothing.
  switch (answer.step) {
    case ConnectionStep::Refuse: return Refuse(RefusalText(answer.refusal));
    case ConnectionStep::Connect:
      ShowState(Tr("正在連接主機中，請稍後…"));
      link_.Connect(QString::fromStdString(answer.address), answer.port);
      return;
    case ConnectionStep::Listen: {
      QString error;
      // A failed Listen shows the link's own error text and leaves the inputs in view.
      if (!link_.Listen(answer.port, &error)) return Refuse(error);
      // Announcing starts only after Listen, so the datagram carries the port the link is now
      // listening on.
      announcer_->Start(g_, link_);
      ShowState(Tr("正在等候回應中，請稍後…"));
      return;
    }
  }
}

// Every form passes through deliver_, the recording point, and only the connection part of the
// outcome is kept.
ConnectionAnswer Form_Connection::Answer(const ConnectionForm& form) {
  return deliver_({.kind = InputKind::ConnectionForm, .form = form}).connection;
}

// Modal: exec returns only after the player closes the box.
void Form_Connection::Refuse(const QString& text) {
  // The game's own caption for this box, which the other languages translate.
  QMessageBox box(QMessageBox::Warning, Tr("Chat"), text, QMessageBox::Ok, this);
  box.exec();
}

// Nothing in this dialog hides the panel again, so once shown it stays until the dialog closes.
void Form_Connection::ShowState(const QString& text) {
  stateLabel_->setText(text);
  statusPanel_->show();
  statusPanel_->raise();
  // Joining has begun: another pick would only pull it away.
  if (lanHostList_) lanHostList_->setEnabled(false);
}

// False in a guest's dialog, which has no announcer.
bool Form_Connection::announcing() const { return announcer_ && announcer_->announcing(); }

// The current host is saved as an address and port string before clear deletes the old items, and
// the same host is selected again if it is still heard.
void Form_Connection::ShowLanHosts() {
  const QListWidgetItem* current = lanHostList_->currentItem();
  const QString picked = current ? current->data(kAddressRole).toString() + ":" + current->data(kPortRole).toString()
                                 : QString();
  lanHostList_->clear();
  for (const LanHost& host : listener_->hosts().hosts()) {
    const QString address = QString::fromStdString(host.address);
    const QString port = QString::number(host.announcement.port);
    auto* item = new QListWidgetItem(QString::fromStdString(host.announcement.name) + "　" +
                                         Tr(DifficultyTitle(host.announcement.difficulty)) + "　" + address,
                                     lanHostList_);
    item->setData(kAddressRole, address);
    item->setData(kPortRole, port);
    item->setToolTip(address + ":" + port);
    // setCurrentItem does not emit itemClicked, so re-selecting leaves the boxes as the player
    // typed them.
    if (address + ":" + port == picked) lanHostList_->setCurrentItem(item);
  }
}

// Only fills the boxes; connecting waits for 連線 or a double click.
void Form_Connection::LanHostPicked(QListWidgetItem* item) {
  addressBox_->setText(item->data(kAddressRole).toString());
  portBox_->setText(item->data(kPortRole).toString());
}

// Closes the link unconditionally, unlike reject, which asks the core first.
void Form_Connection::CloseLinkAndLeave() {
  link_.Close();
  reject();
}

void Form_Connection::reject() {
  // Escape and the window's close button end up here; the core decides from the session whether
  // the link is closed.
  if (ClosingConnectionDialogLeaves(g_.session)) link_.Close();
  QDialog::reject();
}

}  // namespace parvek
