#pragma once
// The annotation tools' dialogs, made modally over the view: the Add Text dialog (the analysis
// window's), the display sheet on its Legend page (the view's) and "Number of Points".

#include <functional>
#include <utility>

#include "view/AnnotationHost.h"

class CAnalysisWindow;
class QWidget;

class CAnnotationWindow : public IAnnotationHost {
 public:
  CAnnotationWindow(QWidget* view, CAnalysisWindow& analysis, std::function<void()> openLegend)
      : m_view(view), m_analysis(analysis), m_openLegend(std::move(openLegend)) {}

  bool RunAddText(CTextLabel& label, std::function<void(CTextLabel*)> edited) override;
  void OpenLegendOptions() override;
  std::optional<int> AskPointsBetween() override;

 private:
  QWidget* m_view;
  CAnalysisWindow& m_analysis;
  std::function<void()> m_openLegend;
};
