/*
 * Draws the view on one page, either straight to the printer or inside the preview window. The
 * view is asked to prepare before a painter is opened, and a refusal leaves the printer untouched.
 * Both routes end in PaintPage, so preview and paper get the same drawing.
 */
#include "view/ui/ViewPrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "view/ui/QOVA_GUIView.h"

namespace {

// The printable area in device pixels, where the painter's origin lies.
QRect PageOf(const QPrinter& printer) { return QRect(0, 0, printer.width(), printer.height()); }

void PaintPage(CQOVA_GUIView& view, QPrinter& printer) {
  // Constructing the painter on the printer starts the print job, and its destructor at the end of
  // this function closes it.
  QPainter painter(&printer);
  view.OnPrint(painter, PageOf(printer));
}

}  // namespace

bool PrintViewPage(CQOVA_GUIView& view, QPrinter& printer) {
  if (!view.OnPreparePrinting()) return false;
  PaintPage(view, printer);
  return true;
}

void PrintView(CQOVA_GUIView& view, QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintViewPage(view, printer);
}

void PreviewView(CQOVA_GUIView& view, QPrinter& printer, QWidget* parent) {
  if (!view.OnPreparePrinting()) return;
  QPrintPreviewDialog preview(&printer, parent);
  // The window may ask for the page repeatedly, so the preparation is done once above and only the
  // painting is repeated here.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&view](QPrinter* target) { PaintPage(view, *target); });
  preview.exec();
}
