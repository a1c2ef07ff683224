#pragma once
// The modal dialogs the annotation and polyline tools run from their mouse handlers, made over
// the view: the text dialog on a label, the display sheet on its legend page, and the question
// how many points go between two polyline points. The view implements it; tests record.

#include <functional>
#include <optional>

class CTextLabel;

class IAnnotationHost {
 public:
  virtual ~IAnnotationHost() = default;
  // The Add Text dialog on the label, which it edits while open, telling `edited` of each
  // change; true after OK.
  virtual bool RunAddText(CTextLabel& label, std::function<void(CTextLabel*)> edited) = 0;
  // "Display Options" on its Legend page; what OK changes is the sheet's own.
  virtual void OpenLegendOptions() = 0;
  // "Number of Points": the count entered, none after Cancel.
  virtual std::optional<int> AskPointsBetween() = 0;
};
