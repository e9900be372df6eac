/*
 * A tool window fed entirely by the server's signals. showCode opens joining on the server, shows
 * the code section and starts a single-shot timer. hideCode closes joining again; it is reached by
 * that timer, by a phone joining, or by the Run screen when the remote is switched off. It hides
 * the window unless a phone is waiting. refresh rebuilds every label and phone row from the
 * server's present state, so it is simply called after each change. closeEvent only hides, so the
 * panel and its connections last as long as the Run screen.
 */
#include "RemotePanel.h"
#include "ControlNames.h"

#include "QrCode.h"
#include "RemoteServer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int CodeModule = 4;  // pixels a module: a code a phone reads from a metre away

// Makes a button for a phone's row, with an object name to be found by and a hint.
QPushButton* rowButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  return button;
}
}  // namespace

RemotePanel::RemotePanel(RemoteServer* server, QWidget* runScreen) : QWidget(runScreen), server_(server) {
  setObjectName(QLatin1String(control::remote::Window));
  setWindowTitle(tr("Phone remote"));
  // Above the program in front, so a phone that asks to join is seen; it closes by itself.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);

  codeSection_ = new QWidget(this);
  codeSection_->setObjectName(QLatin1String(control::remote::CodeSection));
  auto* heading =
      new QLabel(tr("Scan this code with a phone or tablet on the classroom's network:"), codeSection_);
  heading->setWordWrap(true);
  code_ = new QLabel(codeSection_);
  code_->setObjectName(QLatin1String(control::remote::Code));
  code_->setAlignment(Qt::AlignCenter);
  code_->setAccessibleName(tr("The code to scan"));
  address_ = new QLabel(codeSection_);
  address_->setObjectName(QLatin1String(control::remote::Address));
  address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  address_->setWordWrap(true);
  auto* codeLayout = new QVBoxLayout(codeSection_);
  codeLayout->setContentsMargins(0, 0, 0, 0);
  codeLayout->addWidget(heading);
  codeLayout->addWidget(code_);
  codeLayout->addWidget(address_);

  askBeforeJoining_ = new QCheckBox(tr("Ask me before a new phone joins"), this);
  askBeforeJoining_->setObjectName(QLatin1String(control::remote::AskBeforeJoining));
  askBeforeJoining_->setToolTip(
      tr("A phone that scans the code waits until you let it join: the class may see the code"));
  phoneCount_ = new QLabel(this);
  phoneCount_->setObjectName(QLatin1String(control::remote::Phones));
  QFont bold = phoneCount_->font();
  bold.setBold(true);
  phoneCount_->setFont(bold);
  phoneList_ = new QWidget(this);
  phoneList_->setObjectName(QLatin1String(control::remote::PhoneList));
  phoneRows_ = new QVBoxLayout(phoneList_);
  phoneRows_->setContentsMargins(0, 0, 0, 0);
  note_ = new QLabel(this);
  note_->setObjectName(QLatin1String(control::remote::Note));
  note_->setWordWrap(true);
  disconnectAllButton_ = new QPushButton(tr("Disconnect all phones"), this);
  disconnectAllButton_->setObjectName(QLatin1String(control::remote::DisconnectAll));
  disconnectAllButton_->setToolTip(
      tr("Disconnects every phone and makes a new code: the old one stops working"));
  codeTimer_ = new QTimer(this);
  codeTimer_->setObjectName(QLatin1String(control::remote::CodeTimer));
  codeTimer_->setSingleShot(true);
  codeTimer_->setInterval(CodeShownMs);

  auto* layout = new QVBoxLayout(this);
  // SetFixedSize makes the window take its layout's size hint, so it shrinks and grows as the code
  // section, the phone rows and the note are shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(codeSection_);
  layout->addWidget(askBeforeJoining_);
  layout->addWidget(phoneCount_);
  layout->addWidget(phoneList_);
  layout->addWidget(note_);
  layout->addWidget(disconnectAllButton_);
  // A fixed width wraps the heading under the code. The phone list has the same width, so long
  // phone names wrap rather than widen the window.
  for (QWidget* part : {static_cast<QWidget*>(codeSection_), static_cast<QWidget*>(phoneList_)})
    part->setFixedWidth(280);

  // These controls act on the server directly. The panel learns the outcome only through the
  // server's signals connected below.
  connect(disconnectAllButton_, &QPushButton::clicked, server_, &RemoteServer::disconnectAll);
  connect(askBeforeJoining_, &QCheckBox::toggled, server_, &RemoteServer::setAskBeforeJoining);
  connect(codeTimer_, &QTimer::timeout, this, &RemotePanel::hideCode);
  connect(server_, &RemoteServer::phonesChanged, this, &RemotePanel::refresh);
  connect(server_, &RemoteServer::addressChanged, this, &RemotePanel::refresh);
  // A phone joining closes the code just as the timer would.
  connect(server_, &RemoteServer::phoneJoined, this, &RemotePanel::hideCode);
  connect(server_, &RemoteServer::phoneWaiting, this, &RemotePanel::phoneWaiting);
}

// Sets both the box and the server. setChecked emits toggled only on a change, so the direct call
// keeps the server in step even when the box already shows `ask`.
void RemotePanel::setAskBeforeJoining(bool ask) {
  askBeforeJoining_->setChecked(ask);
  server_->setAskBeforeJoining(ask);
}

void RemotePanel::showCode() {
  // With the server stopped there is no address to encode, so nothing is shown.
  if (!server_->running()) return;
  server_->setJoining(true);
  codeSection_->show();
  // start() restarts a running single-shot timer, so pressing Show code again gives the full time
  // again.
  codeTimer_->start();
  // Called here as well as in showEvent, because an already visible window gets no show event.
  refresh();
  show();
  raise();
}

void RemotePanel::hideCode() {
  server_->setJoining(false);
  codeTimer_->stop();
  codeSection_->hide();
  const QList<RemotePhone> phones = server_->phones();
  // The window stays while a phone waits for the teacher's answer.
  if (std::none_of(phones.begin(), phones.end(), [](const RemotePhone& phone) { return phone.waiting; }))
    hide();
  else
    refresh();
}

// A phone asking to join brings the window up even while the code is hidden, so the teacher sees
// the question.
void RemotePanel::phoneWaiting() {
  refresh();
  show();
  raise();
}

void RemotePanel::refresh() {
  // Stopped: the code, address and count are cleared, and the rows are rebuilt from whatever
  // phones() still gives. The note carries the server's problem and is hidden when that is empty.
  if (!server_->running()) {
    code_->clear();
    address_->clear();
    phoneCount_->clear();
    listPhones();
    note_->setText(server_->problem());
    note_->setVisible(!note_->text().isEmpty());
    return;
  }
  // The join address is encoded anew on every refresh, so a changed address always shows a
  // matching code.
  const QString address = server_->joinUrl().toString();
  code_->setPixmap(QPixmap::fromImage(QrCodeImage(address, CodeModule)));
  address_->setText(address);
  const int phones = server_->phoneCount();
  // 0 phones gives "No phone connected yet", 1 gives "1 phone connected", and 3 gives "3 phones
  // connected".
  phoneCount_->setText(phones == 0   ? tr("No phone connected yet")
                       : phones == 1 ? tr("1 phone connected")
                                     : tr("%1 phones connected").arg(phones));
  listPhones();
  note_->setText(server_->loopbackOnly()
                     ? tr("No classroom network was found: only this computer can open the page.")
                     : QString());
  note_->setVisible(!note_->text().isEmpty());
}

void RemotePanel::listPhones() {
  // Later, not now: the list changes as one of its own buttons is clicked.
  while (QLayoutItem* item = phoneRows_->takeAt(0)) {
    item->widget()->hide();
    item->widget()->setParent(nullptr);
    item->widget()->deleteLater();
    delete item;
  }
  for (const RemotePhone& phone : server_->phones()) {
    auto* row = new QWidget(phoneList_);
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    const QString name = tr("Phone %1 (%2)")
                             .arg(phone.number)
                             .arg(QCoreApplication::translate("PhoneBook", phone.kind.toUtf8().constData()));
    auto* label = new QLabel(
        phone.waiting ? tr("%1 asks to join").arg(name)
                      : tr("%1, since %2").arg(name, phone.since.toString(QStringLiteral("HH:mm"))),
        row);
    label->setObjectName(control::remote::Phone(phone.number));
    label->setWordWrap(true);
    // Copied for the lambdas below, because `phone` is an element of a list that is gone by the
    // time a button is clicked.
    const int number = phone.number;
    if (phone.waiting) {
      // The question on a line of its own, its answers under it.
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      lines->addWidget(label);
      auto* yes = rowButton(row, control::remote::LetJoin(number), tr("Let it join"),
                            tr("This phone may step through the lesson"));
      auto* no = rowButton(row, control::remote::Refuse(number), tr("Refuse"), tr("This phone may not join"));
      // Both answers go to the server. The list is rebuilt when the server reports the change
      // through its signals.
      connect(yes, &QPushButton::clicked, this, [this, number] { server_->letJoin(number); });
      connect(no, &QPushButton::clicked, this, [this, number] { server_->disconnectPhone(number); });
      buttons->addStretch(1);
      buttons->addWidget(yes);
      buttons->addWidget(no);
    } else {
      auto* off = rowButton(row, control::remote::Disconnect(number), tr("Disconnect"),
                            tr("Disconnects this phone: it cannot join again without the code"));
      connect(off, &QPushButton::clicked, this, [this, number] { server_->disconnectPhone(number); });
      // A joined phone's name and its Disconnect button share one line, with the name taking the
      // spare width.
      buttons->addWidget(label, 1);
      buttons->addWidget(off);
    }
    lines->addLayout(buttons);
    phoneRows_->addWidget(row);
  }
  // The list's part is hidden when there are no rows, so the fixed-size window drops its height.
  phoneList_->setVisible(phoneRows_->count() > 0);
}

// Every show brings fresh contents and a fresh position beside the Run screen, which may have
// moved since the last show.
void RemotePanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
  place();
}

void RemotePanel::closeEvent(QCloseEvent* event) {
  // Closed by the teacher: the code goes with the window, and a waiting phone keeps waiting.
  event->ignore();
  server_->setJoining(false);
  codeTimer_->stop();
  codeSection_->hide();
  hide();
}

void RemotePanel::place() {
  // Beside the Run screen where there is room, else inside it: never off the screen.
  const QWidget* run = parentWidget();
  // Kept inside the available area of the Run screen's own screen, or of the primary screen when
  // it has none.
  const QRect area = (run->screen() ? run->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // adjustSize comes first, so that width() and height() below are the size about to be shown.
  adjustSize();
  // 8 pixels right of the Run screen's frame, tops level. With the area's right edge at 1919, the
  // frame ending at 1500 and a width of 300, x would be 1508; 1508 + 300 passes 1919, so x becomes
  // 1619, over the Run screen.
  QPoint place = run->frameGeometry().topRight() + QPoint(8, 0);
  if (place.x() + width() > area.right()) place.setX(area.right() - width());
  if (place.y() + height() > area.bottom()) place.setY(area.bottom() - height());
  // The top is clamped last, so a window taller than the area keeps its top, and title bar, on
  // screen.
  move(place.x(), std::max(place.y(), area.top()));
}
