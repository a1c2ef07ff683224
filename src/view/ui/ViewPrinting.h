#pragma once
// File > Print... and File > Print Preview: the view's picture on one page of the printer
// that Print Setup left, through the print dialog or the preview window. The application
// offers the two commands.

class CQOVA_GUIView;
class QPrinter;
class QWidget;

// The print dialog, then the page; Cancel prints nothing.
void PrintView(CQOVA_GUIView& view, QPrinter& printer, QWidget* parent);
// The preview window, which shows the page as it would be printed (and can print it).
void PreviewView(CQOVA_GUIView& view, QPrinter& printer, QWidget* parent);
// The print job without a dialog: one page, or none (false) when the view cannot draw.
bool PrintViewPage(CQOVA_GUIView& view, QPrinter& printer);
