// Printing the view's picture under Xvfb: its place on the page, one page in a PDF through the
// application's kind of printer, the print dialog's Cancel, the view left as it was, a blank
// page without data and no page at all when the view cannot draw.

#include "view/ui/ViewPrinting.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SlopingMesh.h"
#include "ViewTestWorld.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// Prints the view's picture on two kinds of page, an in-memory QImage whose pixels can be compared
// and a QPrinter writing PDF into the test's own folder. Tests get their view from ShowView, with
// or without an activated mesh, then call either OnPreparePrinting and OnPrint directly or the
// PrintViewPage and PrintView functions around them. g_pGlobalSettings and m_world are shared
// between tests, so init() and cleanup() bracket each test with m_world.Begin() and End().
const QColor kPaper(255, 0, 255);  // what the page shows where nothing was printed

// Counts page objects in the raw PDF text; the lookahead skips "/Type /Pages", the page tree node,
// which would otherwise add to the count. An unreadable file gives -1, so it cannot be mistaken
// for a PDF with 0 pages.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(file.readAll());
  return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// Answers the next modal dialog: accepts or rejects it once it is up.
void AnswerNextDialog(bool accept) {
  // Must be armed before the call that opens the dialog, because that call blocks; the timer then
  // fires inside the dialog's own event loop. If no modal QDialog is active after 200 ms, nothing
  // is answered.
  QTimer::singleShot(200, [accept] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      accept ? dialog->accept() : dialog->reject();
  });
}

}  // namespace

class ViewPrintingTest : public QObject {
  Q_OBJECT

 private:
  // Reports failure as a null pointer, since QVERIFY contains a plain return and cannot be used in
  // a function that returns a value. Callers check the pointer first.
  std::unique_ptr<CQOVA_GUIView> ShowView(bool withMesh) {
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(400, 200);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    if (!withMesh) return view;
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("river");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    // The case folder's name joins the base path and the mesh run name: river and Case-1 give
    // river_Case-1.
    std::filesystem::create_directory(settings.projectBasePath + "_Case-1");
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    const std::string path = m_world.Folder().File("river.geo");
    if (!WriteGeometryFile(path, SlopingMesh(9, 5)).Ok() || view->ActivateDataSet(1, path, 1) != 1)
      return nullptr;
    // Draws once with the mesh active, so a framebuffer grabbed by the caller already holds the
    // picture.
    view->OnDraw();
    return view;
  }

  std::unique_ptr<QPrinter> PdfPrinter(const QString& name) {
    auto printer = std::make_unique<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(m_world.Folder().File(name.toStdString())));
    return printer;
  }

  CViewTestWorld m_world;

 private slots:
  // Sends QStandardPaths to test locations, keeping the user's own settings and data out of the
  // run.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() { m_world.Begin(); }

  // Runs after each test, a failed one included; text returned by End() fails the test and is
  // shown as the reason.
  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void aWideWindowFillsTheWidthOfATallPageCentredAndTheViewStaysAsItWas() {
    auto view = ShowView(true);
    QVERIFY(view);
    const QImage shown = view->grabFramebuffer();
    // The 400x200 window could grow 1000/400 = 2.5 times in width and 2000/200 = 10 times in
    // height. The smaller factor wins, giving 1000x500, and centring leaves (2000 - 500) / 2 = 750
    // rows above.
    QImage page(1000, 2000, QImage::Format_RGB32);
    page.fill(kPaper);
    QVERIFY(view->OnPreparePrinting());
    {
      // The inner block ends the painter before the page's pixels are read.
      QPainter painter(&page);
      view->OnPrint(painter, page.rect());
    }
    // The picture spans x 0 to 999 and y 750 to 1249; the paper shows around it.
    for (const QPoint inside :
         {QPoint(0, 750), QPoint(999, 750), QPoint(0, 1249), QPoint(999, 1249), QPoint(500, 1000)})
      QVERIFY2(page.pixelColor(inside) != kPaper,
               qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
    // Rows 749 and 1250 lie directly outside the picture, so an offset of a single row is caught.
    for (const QPoint outside :
         {QPoint(500, 749), QPoint(500, 1250), QPoint(0, 0), QPoint(999, 1999)})
      QCOMPARE(page.pixelColor(outside), kPaper);
    // The page shows the picture of the screen, enlarged 2.5 times.
    const QImage printed = page.copy(0, 750, 1000, 500)
                               .scaled(400, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Samples 20 rows by 40 columns, 800 points. The comparison binds tighter than +=, so each
    // point adds 1 when its three channel differences sum to less than 90. More than 720 must
    // match, which leaves room for smoothing along edges.
    int near = 0;
    for (int y = 5; y < 200; y += 10)
      for (int x = 5; x < 400; x += 10) {
        const QColor a = printed.pixelColor(x, y), b = shown.pixelColor(x, y);
        near += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) <
                90;
      }
    QVERIFY2(near > 20 * 40 * 9 / 10, qPrintable(QString::number(near)));
    // A fresh draw must equal the earlier grab exactly, so any size or camera change left behind
    // by printing would show.
    view->OnDraw();
    QCOMPARE(view->grabFramebuffer(), shown);
  }

  void aPdfThroughThePrinterHasOnePageAndCancelPrintsNothing() {
    auto view = ShowView(true);
    QVERIFY(view);
    auto printer = PdfPrinter("direct.pdf");
    QVERIFY(PrintViewPage(*view, *printer));
    QCOMPARE(PdfPages(printer->outputFileName()), 1);

    auto cancelled = PdfPrinter("cancelled.pdf");
    AnswerNextDialog(false);
    // Returns only once the dialog has been answered, so the file can be checked straight away.
    PrintView(*view, *cancelled, view.get());
    QVERIFY(!QFile::exists(cancelled->outputFileName()));

    auto accepted = PdfPrinter("accepted.pdf");
    AnswerNextDialog(true);
    PrintView(*view, *accepted, view.get());
    QCOMPARE(PdfPages(accepted->outputFileName()), 1);
  }

  void withoutDataThePageStaysBlank() {
    auto view = ShowView(false);
    QVERIFY(view);
    QImage page(200, 300, QImage::Format_RGB32);
    page.fill(kPaper);
    QVERIFY(view->OnPreparePrinting());
    {
      QPainter painter(&page);
      view->OnPrint(painter, page.rect());
    }
    // Checks a grid of 18 rows by 16 columns instead of all 60000 pixels.
    for (int y = 0; y < 300; y += 17)
      for (int x = 0; x < 200; x += 13) QCOMPARE(page.pixelColor(x, y), kPaper);
    // Having no data is not a failure: the print succeeds and still yields one page, unlike the
    // view that cannot draw.
    auto printer = PdfPrinter("blank.pdf");
    QVERIFY(PrintViewPage(*view, *printer));
    QCOMPARE(PdfPages(printer->outputFileName()), 1);
  }

  // A print that cannot draw says so and sends no page, rather than a blank one that looks
  // printed.
  void aViewThatCannotDrawSaysSoAndPrintsNoPage() {
    CQOVA_GUIView view;  // never shown: no drawing context
    // Marks data as loaded although no mesh was activated, so that this is not the blank page
    // case.
    g_pGlobalSettings->dataLoaded = 1;
    auto printer = PdfPrinter("none.pdf");
    m_world.Platform().ExpectNotice();
    QVERIFY(!PrintViewPage(view, *printer));
    // QCOMPARE leaves the test on a mismatch, so the index below is not reached with an empty
    // list.
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{1});
    const MessageRecord& message = m_world.Platform().Messages()[0];
    QCOMPARE(
        QString::fromStdString(message.text),
        QString("Error: unable to create the OpenGL rendering context.\nNothing will be drawn."));
    QCOMPARE(QString::fromStdString(message.caption), QString("Error"));
    QVERIFY(message.icon == MessageIcon::Stop);
    QVERIFY(!QFile::exists(printer->outputFileName()));
    g_pGlobalSettings->dataLoaded = 0;
  }
};

QOVA_QTEST_MAIN(ViewPrintingTest)
#include "ViewPrintingTest.moc"
