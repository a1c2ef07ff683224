#pragma once
// "Save Options": whether edits go to the current run or to a new run. Nothing in the program
// opens it yet; the choice is read after OK.

#include <QDialog>

class QRadioButton;

class CDLGSaveOptions : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCurrentRun = 0;
  static constexpr int kNewRun = 1;

  explicit CDLGSaveOptions(QWidget* parent = nullptr);

  // 0 the current run, 1 a new run.
  int Choice() const { return m_nChoice; }

  void OnSaveToCurrentRun();
  void OnSaveToNewRun();

 private:
  QRadioButton* m_currentRun = nullptr;
  QRadioButton* m_newRun = nullptr;
  int m_nChoice = kCurrentRun;
};
