#include "ui/net/connection_dialog.h"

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
#include "ui/common/dialog_frame.h"
#include "ui/i18n/tr.h"
#include "ui/net/lan_announcer.h"
#include "ui/net/lan_listener.h"
#include "ui/net/network_link.h"

namespace parvek {
namespace {

// The column of inputs; the status panel covers it once 連線 is pressed.
constexpr QSize kOuterSize(184, 278);
constexpr int kColumnWidth = 162;
// A guest's dialog is wider by the column of hosts nearby.
constexpr int kLanColumnLeft = 178, kLanColumnWidth = 196;
constexpr QSize kGuestOuterSize(kOuterSize.width() + kLanColumnWidth + 8, kOuterSize.height());
constexpr int kAddressRole = Qt::UserRole, kPortRole = Qt::UserRole + 1;

QString RefusalText(ConnectionRefusal why) {
  switch (why) {
    case ConnectionRefusal::NoName: return Tr("請輸入姓名.");
    case ConnectionRefusal::NoAddress: return Tr("請輸入主機IP.");
    case ConnectionRefusal::PortOutOfRange: return Tr("連線Port必須是1到65535之間的數字.");
  }
  return {};
}

template <typename W>
W* Place(W* widget, const char* name, int x, int y, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, width, height);
  return widget;
}

void SetBoxColour(QLineEdit* box, QColor colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  box->setPalette(palette);
}

}  // namespace

Form_Connection::Form_Connection(Game& g, NetworkLink& link, QWidget* parent, quint16 lanPort)
    : QDialog(parent), g_(g), link_(link) {
  setObjectName("Form_Connection");
  const bool host = g_.session.isHost;
  SetUpFixedDialog(*this, Tr("連線方式選擇"), host ? kOuterSize : kGuestOuterSize);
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
  const quint16 lastPort = link_.localPort() != 0 ? link_.localPort() : link_.remotePort();
  portBox_ = Place(new QLineEdit(QString::number(lastPort != 0 ? lastPort : kDefaultPort), this),
                         "txtServerPort", 80, 192, 90, 22);
  connectButton_ = Place(new QPushButton(Tr("連線"), this), "cmdOK", 8, 222, 76, 26);
  auto* leaveButton = Place(new QPushButton(Tr("離開"), this), "cmdExit", 94, 222, 76, 26);

  statusPanel_ = Place(new QGroupBox(this), "Frame2", 8, 0, kColumnWidth, 248);
  statusPanel_->setAutoFillBackground(true);
  stateLabel_ = Place(new QLabel(statusPanel_), "labState", 8, 24, kColumnWidth - 16, 150);
  stateLabel_->setFont(MingFont(12));
  stateLabel_->setWordWrap(true);
  stateLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cancelButton_ = Place(new QPushButton(Tr("取消"), statusPanel_), "cmdCancel", 43, 200, 76, 26);
  statusPanel_->hide();

  if (host) {
    announcer_ = new LanAnnouncer(lanPort, this);
  } else {
    Place(new QLabel(Tr("區域網路上的主機："), this), "labLanHosts", kLanColumnLeft, 8, kLanColumnWidth, 16);
    lanHostList_ = Place(new QListWidget(this), "lstLanHosts", kLanColumnLeft, 26, kLanColumnWidth, 222);
    listener_ = new LanListener(lanPort, this);
    connect(listener_, &LanListener::hostsChanged, this, &Form_Connection::ShowLanHosts);
    connect(lanHostList_, &QListWidget::itemClicked, this, &Form_Connection::LanHostPicked);
    connect(lanHostList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      ConnectAtOnce(item->data(kAddressRole).toString(), item->data(kPortRole).toString());
    });
  }

  // The menu chose the role; it cannot be changed here.
  (host ? waitOption_ : joinOption_)->setChecked(true);
  joinOption_->setEnabled(false);
  waitOption_->setEnabled(false);
  RoleChosen();

  connect(connectButton_, &QPushButton::clicked, this, &Form_Connection::ConnectClicked);
  connect(leaveButton, &QPushButton::clicked, this, &Form_Connection::CloseLinkAndLeave);
  connect(cancelButton_, &QPushButton::clicked, this, &Form_Connection::CloseLinkAndLeave);
  connect(&link_, &NetworkLink::linkFailed, this, &Form_Connection::ShowState);
  link_.TakeGuests(host);
}

Form_Connection::~Form_Connection() { link_.TakeGuests(false); }

void Form_Connection::RoleChosen() {
  const bool guest = joinOption_->isChecked();
  addressBox_->setEnabled(guest);
  if (guest) addressBox_->setText(NetworkLink::LocalAddress());
  SetBoxColour(addressBox_, guest ? QColor(255, 255, 255) : QColor(146, 146, 146));
}

void Form_Connection::ConnectAtOnce(const QString& address, const QString& port) {
  if (!address.isEmpty()) addressBox_->setText(address);
  if (!port.isEmpty()) portBox_->setText(port);
  ConnectClicked();
}

void Form_Connection::ConnectClicked() {
  const ConnectionAnswer answer = AnswerConnectionForm(
      g_, {playerNameBox_->text().toStdString(), addressBox_->text().toStdString(), portBox_->text().toStdString()});
  switch (answer.step) {
    case ConnectionStep::Refuse: return Refuse(RefusalText(answer.refusal));
    case ConnectionStep::Connect:
      ShowState(Tr("正在連接主機中，請稍後…"));
      link_.Connect(QString::fromStdString(answer.address), answer.port);
      return;
    case ConnectionStep::Listen: {
      QString error;
      if (!link_.Listen(answer.port, &error)) return Refuse(error);
      announcer_->Start(g_, link_);
      ShowState(Tr("正在等候回應中，請稍後…"));
      return;
    }
  }
}

void Form_Connection::Refuse(const QString& text) {
  QMessageBox box(QMessageBox::Warning, "Chat", text, QMessageBox::Ok, this);
  box.exec();
}

void Form_Connection::ShowState(const QString& text) {
  stateLabel_->setText(text);
  statusPanel_->show();
  statusPanel_->raise();
  // Joining has begun: another pick would only pull it away.
  if (lanHostList_) lanHostList_->setEnabled(false);
}

bool Form_Connection::announcing() const { return announcer_ && announcer_->announcing(); }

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
    if (address + ":" + port == picked) lanHostList_->setCurrentItem(item);
  }
}

void Form_Connection::LanHostPicked(QListWidgetItem* item) {
  addressBox_->setText(item->data(kAddressRole).toString());
  portBox_->setText(item->data(kPortRole).toString());
}

void Form_Connection::CloseLinkAndLeave() {
  link_.Close();
  reject();
}

void Form_Connection::reject() {
  if (ClosingConnectionDialogLeaves(g_.session)) link_.Close();
  QDialog::reject();
}

}  // namespace parvek
