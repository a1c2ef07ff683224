#pragma once
// A user's steps through nested modal dialogs, for the window tests: each step waits until a
// window of its kind is the active modal one, then acts on it.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// Steps of a user inside nested modal dialogs: each waits until a window of its kind is the
// active modal one, then acts. The steps run in order; a step not reached leaves `done` short.
// A step acts from an event of its own, since its act may open a dialog whose modal run the
// polling must go on in.
class CModalScript : public QObject {
 public:
  struct Step {
    std::function<bool(QWidget&)> matches;
    std::function<void(QWidget&)> act;
  };
  explicit CModalScript(std::vector<Step> steps) : m_steps(std::move(steps)) {
    connect(&m_poll, &QTimer::timeout, this, [this] { Poll(); });
    m_poll.start(20);
  }
  std::size_t done = 0;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (m_acting || done >= m_steps.size() || !modal || !modal->isVisible()) return;
    if (!m_steps[done].matches(*modal)) return;
    const Step& step = m_steps[done++];
    m_acting = true;
    QTimer::singleShot(0, modal, [this, &step, modal] {
      m_acting = false;
      step.act(*modal);
    });
  }
  std::vector<Step> m_steps;
  QTimer m_poll;
  bool m_acting = false;
};

template <typename Dialog>
CModalScript::Step When(std::function<void(Dialog&)> act) {
  return {[](QWidget& modal) { return qobject_cast<Dialog*>(&modal) != nullptr; },
          [act](QWidget& modal) { act(*qobject_cast<Dialog*>(&modal)); }};
}

// Runs `command`, and `act` on the modal dialog it opens once that is up; the dialog is
// rejected when `act` leaves it open (a check that failed inside, say), so the test can report.
inline void WithModal(const std::function<void()>& command,
                      const std::function<void(QWidget*)>& act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
    if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();
  });
  poll->start(10);
  command();
}
