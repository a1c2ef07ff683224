#pragma once
// The status-bar progress bar, shown for as long as the object lives. Without a status bar
// (no platform progress service) it stays inert.

#include <string>

class IProgress;

class CProgressBar {
 public:
  CProgressBar(const std::string& text, int widthPercent, int rangeMax, bool smooth = false,
               int pane = 0);
  ~CProgressBar();
  CProgressBar(const CProgressBar&) = delete;
  CProgressBar& operator=(const CProgressBar&) = delete;

  void StepIt();

 private:
  IProgress* m_progress = nullptr;  // the service that showed the bar also removes it
  int m_token = -1;
};

// The wait cursor for the life of the object.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
