// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form_Connection: the player's name, the role the menu chose, the host's
// address and the port; 連線 hands them to the core as one of the game's
// inputs (a replay holds them), and the core refuses them or says whether to
// listen or connect, and the status panel stays until the
// partners meet or the player cancels. A waiting host announces itself on
// the local network; a guest's dialog lists the hosts it hears beside the
// inputs, and a host picked there fills in its address and port (a double
// click joins it at once).
#include <QDialog>
#include <functional>
#include <optional>

#include "core/net/lan_announcement.h"
#include "core/replay/input.h"
#include "ui/net/relay_address.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace parvek {

struct Game;
class LanAnnouncer;
class LanListener;
class NetworkLink;

class Form_Connection : public QDialog {
  Q_OBJECT

 public:
  // Where the player's answer goes: the game's recording point.
  using Deliver = std::function<InputOutcome(const Input&)>;

  // Loads the dialog: an open link is closed first. A host's dialog takes the
  // guest that knocks (greeting it closes the dialog).
  // Announcements go to and are heard on UDP port `lanPort`.
  Form_Connection(const Game& g, NetworkLink& link, Deliver deliver, QWidget* parent = nullptr,
                  quint16 lanPort = kLanAnnouncementPort);
  ~Form_Connection() override;

  // As if the player typed `address` (kept when empty) and `port` (kept when
  // empty) and pressed 連線.
  void ConnectAtOnce(const QString& address, const QString& port);

  // The third way, through the relay at `relay`: the host opens a room and
  // shows its code, the guest types the code. Without a relay the way stays
  // closed.
  void UseRelay(const std::optional<RelayAddress>& relay);
  // As if the player chose the relay, typed `code` (a guest's) and pressed 連線.
  void ConnectThroughRelay(const QString& code);

  // Closing the dialog in any way but by the host's hello leaves the link as
  // the core decides (ClosingConnectionDialogLeaves).
  void reject() override;

  // The controls, for tests.
  QLineEdit* playerNameBox() const { return playerNameBox_; }
  QLineEdit* serverIpBox() const { return addressBox_; }
  QLineEdit* serverPortBox() const { return portBox_; }
  QPushButton* okButton() const { return connectButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QGroupBox* statusPanel() const { return statusPanel_; }
  QLabel* stateLabel() const { return stateLabel_; }
  // The guest's list of hosts nearby; none in a host's dialog.
  QListWidget* lanHostList() const { return lanHostList_; }
  bool announcing() const;
  QCheckBox* relayOption() const { return relayOption_; }
  QLineEdit* roomCodeBox() const { return roomCodeBox_; }
  QLabel* roomCodeLabel() const { return roomCodeLabel_; }

 private:
  void RoleChosen();
  void ConnectClicked();
  // 離開 and 取消: the link is closed and the dialog with it.
  void CloseLinkAndLeave();
  void Refuse(const QString& text);
  void ShowState(const QString& text);
  void ShowLanHosts();
  void LanHostPicked(QListWidgetItem* item);
  void ConnectThroughRelayClicked();
  void ShowRoomCode(const QString& code);
  ConnectionAnswer Answer(const ConnectionForm& form);

  const Game& g_;
  NetworkLink& link_;
  Deliver deliver_;
  QLineEdit* playerNameBox_ = nullptr;
  QRadioButton* joinOption_ = nullptr;
  QRadioButton* waitOption_ = nullptr;
  QLineEdit* addressBox_ = nullptr;
  QLineEdit* portBox_ = nullptr;
  QPushButton* connectButton_ = nullptr;
  QGroupBox* statusPanel_ = nullptr;
  QLabel* stateLabel_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  LanAnnouncer* announcer_ = nullptr;
  LanListener* listener_ = nullptr;
  QListWidget* lanHostList_ = nullptr;
  std::optional<RelayAddress> relay_;
  QWidget* relayRows_ = nullptr;
  int plainHeight_ = 0;
  QCheckBox* relayOption_ = nullptr;
  QLabel* relayLabel_ = nullptr;
  QLineEdit* roomCodeBox_ = nullptr;
  QLabel* roomCodeLabel_ = nullptr;
};

}  // namespace parvek
