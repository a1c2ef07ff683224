// The window the Qt platform's message boxes and dialogs belong to: the one the program names,
// for every kind of dialog, and the active window once the named one is gone.

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "QtTestMain.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"

namespace {

// Once the next modal dialog is up: records its parent and closes it as Cancel would.
void RecordParentOfNextDialog(QWidget** parent) {
  QTimer::singleShot(0, [parent] {
    QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      RecordParentOfNextDialog(parent);
      return;
    }
    *parent = dialog->parentWidget();
    dialog->reject();
  });
}

}  // namespace

class QtOwnedDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // What the application names on the platform reaches the message boxes, the file dialogs and
  // the colour dialog alike.
  void everyDialogBelongsToTheNamedWindow() {
    CQtPlatform platform;
    QWidget view;
    platform.SetDialogParent(&view);
    const std::vector<std::function<void()>> dialogs = {
        [] {
          g_pPlatform->messageBoxes->Show("text", "caption", MessageButtons::OkCancel,
                                          MessageIcon::Question);
        },
        [] { g_pPlatform->fileDialogs->OpenFile({}); },
        [] { g_pPlatform->fileDialogs->SaveFile({}); },
        [] { g_pPlatform->colourDialogs->ChooseColour(0x00ff00); },
    };
    for (std::size_t n = 0; n < dialogs.size(); ++n) {
      QWidget* parent = nullptr;
      RecordParentOfNextDialog(&parent);
      dialogs[n]();
      QVERIFY2(parent == &view, qPrintable(QString("dialog %1").arg(n)));
    }
  }

  void withTheNamedWindowGoneTheActiveWindowOwns() {
    CQtMessageBoxes boxes;
    QCOMPARE(boxes.DialogParent(), QApplication::activeWindow());
    auto view = std::make_unique<QWidget>();
    boxes.SetDialogParent(view.get());
    QCOMPARE(boxes.DialogParent(), view.get());
    view.reset();
    QCOMPARE(boxes.DialogParent(), QApplication::activeWindow());
  }
};

QOVA_QTEST_MAIN(QtOwnedDialogsTest)
#include "QtOwnedDialogsTest.moc"
