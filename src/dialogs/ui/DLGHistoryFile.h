#pragma once
// The history playback dialog: the current frame with its slider and the frame count, the
// start and end frames, the skip and the delay, the range radios with the customised minimum
// and maximum, the TIFF check box and the player's own toolbar. A thin binding over
// CHistoryPlayback; it talks to the view through its two signals and never deletes itself.
// "Exit", Escape and the close box hide it.

#include <QDialog>

#include "dialogs/HistoryPlayback.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolBar;

class CDLGHistoryFile : public QDialog {
  Q_OBJECT

 public:
  CDLGHistoryFile(int historyType, int rangeMode, int frameCount, CProject* project,
                  double customMin, double customMax, QWidget* parent = nullptr);

  CHistoryPlayback& Playback() { return m_playback; }
  // The bar the frame fills with the frame commands (bar 184).
  QToolBar* ToolBar() const { return m_toolBar; }

  void SetFrameCount(int n) { m_playback.SetFrameCount(n); }
  void SetHistoryType(int type);
  // The fields into the playback, as the data exchange reads them (the delay checked to
  // 0 .. 10 with its message); false after a refusal.
  bool UpdateData(bool save);

 signals:
  // WM_USER + 0x1E: redraw after a frame (the Play Frame id) or a radio (the radio's id).
  void redrawRequested(int wParam);
  // WM_USER + 0x1F.
  void closeRequested();

 protected:
  void reject() override;

 private:
  void Build();
  void WriteFields();
  void ShowCaption();
  void CheckRangeRadio();

  CHistoryPlayback m_playback;
  QToolBar* m_toolBar = nullptr;
  QLineEdit* m_current = nullptr;
  QSlider* m_slider = nullptr;
  QLineEdit* m_count = nullptr;
  QLineEdit* m_start = nullptr;
  QLineEdit* m_end = nullptr;
  QLineEdit* m_step = nullptr;
  QLineEdit* m_delay = nullptr;
  QCheckBox* m_tiff = nullptr;
  QRadioButton* m_local = nullptr;
  QRadioButton* m_global = nullptr;
  QRadioButton* m_customized = nullptr;
  QLineEdit* m_min = nullptr;
  QLineEdit* m_max = nullptr;
};
