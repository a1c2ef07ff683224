#pragma once
// What the history playback dialog does, apart from its widgets: the frame count, the current
// frame, the start and end frames, the skip, the delay, the range mode with its customised
// minimum and maximum and the TIFF flag; stepping, the slider, Play and the range radios. Every
// frame is read through the history-type table into the project's variables, after which the
// dialog's fields are written, it repaints and the view is asked to redraw.
//
// The widget binds its fields to Fields() and hands over what it does: reading and writing the
// fields, repainting at once, and the redraw request (with the Play Frame command id after a
// frame, the radio's control id after a radio).

#include <functional>
#include <string>

class CProject;

class CHistoryPlayback {
 public:
  static constexpr const char* kMessageCaption = "QOVA-GUI-History File Display Error";
  // The radios' control ids, which the redraw request carries after a radio click.
  static constexpr int kLocalRadio = 1056;
  static constexpr int kGlobalRadio = 1057;
  static constexpr int kCustomizedRadio = 1058;

  // What the dialog's edit fields hold.
  struct Fields {
    int frameCount = 0;
    int currentFrame = 1;
    int startFrame = 1;
    int step = 0;
    int endFrame = 0;
    int delay = 0;  // whole seconds
    double customMin = 0.0;
    double customMax = 0.0;
  };

  CHistoryPlayback(int historyType, int rangeMode, int frameCount, CProject* project,
                   double customMin, double customMax);

  // The widget's side.
  std::function<void()> readFields;   // the fields into Fields(), the delay's check with it
  std::function<void()> writeFields;  // Fields() into the fields and the slider
  std::function<void()> repaintNow;
  std::function<void(int wParam)> redraw;

  Fields& EditFields() { return m_fields; }
  const Fields& GetFields() const { return m_fields; }
  int HistoryType() const { return m_historyType; }
  // The caption of the history type; empty outside 0 .. 8 (the caption then stays).
  std::string Caption() const;

  // Read by the frame exports, once they have taken what the user typed into the fields.
  void UpdateFieldsFromControls() { ReadFields(); }
  int CurrentFrame() const { return m_fields.currentFrame; }
  int StartFrame() const { return m_fields.startFrame; }
  int Step() const { return m_fields.step; }
  int EndFrame() const { return m_fields.endFrame; }
  int Delay() const { return m_fields.delay; }
  int RangeMode() const { return m_rangeMode; }
  double CustomMin() const { return m_fields.customMin; }
  double CustomMax() const { return m_fields.customMax; }
  int TiffFlag() const { return m_tiffFlag; }

  // The count and the end frame become n and the current frame 1; the start frame stays.
  void SetFrameCount(int n);
  void SetHistoryType(int type);

  void Play();
  void ShowFirstFrame();
  void ShowLastFrame();
  void ShowPreviousFrame();
  void ShowNextFrame();
  // The slider was moved to `position`.
  void OnSlider(int position);
  // The range radios set the mode and ask for a redraw without reading a frame.
  void OnLocalRange();
  void OnGlobalRange();
  void OnCustomizedRange();
  void OnExportTiffImages();

 private:
  void ReadFields();
  void WriteFields();
  // Reads the frame (for stepping, the companion 3D history's frame first) and shows it.
  void ShowFrame(int frame, bool withCompanion);
  // Whether the type's history is open on the project with the frame whole in it: a 3D
  // companion history is read beside the frame only then.
  bool HasFrame(int type, int frame) const;
  // The type's reader; false after the message of a frame that could not be read.
  bool ReadFrame(int type, int frame);
  void SetRangeMode(int mode, int radio);

  Fields m_fields;
  int m_historyType;
  int m_rangeMode;
  int m_tiffFlag = 0;
  CProject* m_project;
};
