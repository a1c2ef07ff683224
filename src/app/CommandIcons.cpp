/*
 * Draws command icons with QPainter from two tables. CommandIcon looks an id up in kIcons to get a
 * Picture and a Mark, and Draw paints them on a transparent pixmap, the picture first and the mark
 * over its lower right corner. DrawPicture finds the drawing function by using the Picture value
 * as an index into kPictures, so that table must follow the enum, which a static_assert checks.
 * All shapes are given in 16 x 16 grid units with y growing downwards, and the painter's scale
 * turns them into pixels.
 */
#include "app/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

#include "view/CommandIds.h"

namespace {

// What the picture shows, in a 16 x 16 grid.
enum class Picture {
  // The value of each enumerator is its index in kPictures, so a new one needs a row at the same
  // position there.
  Blank,
  Folder,
  Disk,
  Printer,
  Help,
  Tree,
  List,
  Chart,
  Table,
  Film,
  Probe,
  Bank,
  EdgeArrows,
  Mesh,
  Vectors,
  EvenVectors,
  DryArea,
  Contour,
  ColouredContours,
  ContourLabel,
  Shading,
  Flooded,
  FloodAndLine,
  Pointer,
  Cube,
  Ruler,
  Magnifier,
  Hand,
  FullExtent,
  Legend,
  Title,
  Clock,
  Axes,
  Letter,
  Rotate,
  ZScale,
  Bulb,
  Frame,
  Texture,
  Options,
  Image,
  Points,
  ILine,
  JLine,
  Layers,
  Node,
  Extend,
  Undo,
  Redo,
  Wand,
  Sheet,
  Play,
  Wave,
  Grains,
  Flag,
  NodeString,
  Weir,
  Droplet,
  Rectangle,
  Domain,
  Polygon,
  Target,
  Globe,
  Plane,
  Section,
  // Stays last: EveryPictureInOrder takes Distance + 1 as the number of pictures, so one added
  // after it without a row would go unnoticed and be read past the end of kPictures.
  Distance,
};

// What the command does to it, drawn in the lower right corner.
enum class Mark { Plain, Add, Remove, Pick, Up, Down, Left, Right, In, Out, Clockwise, Back, One };

// Ties a command to its picture and mark. Several commands may share a picture and differ only in
// the mark, as the Polygon rows do.
struct IconEntry {
  CommandId id;
  Picture picture;
  Mark mark;
};

using enum Picture;
using enum Mark;

// The order here is the order CommandIconIds returns. An id should appear once, since CommandIcon
// lets a later row replace an earlier one.
constexpr IconEntry kIcons[] = {
    // Main toolbar
    {kFileOpen, Folder, Plain},
    {kFileSaveProjectFile, Disk, Plain},
    {kFilePrint, Printer, Plain},
    {kAppAbout, Help, Plain},
    // View
    {kViewModelView, Tree, Plain},
    {kViewVariableView, List, Plain},
    {kViewXYPlot, Chart, Plain},
    {kDataTable, Table, Plain},
    {kHistoryFileEditor, Film, Plain},
    {kDataProbe, Probe, Plain},
    {kShowHideBankErosionHistory, Bank, Plain},
    {kShowHideBCVectors, EdgeArrows, Plain},
    {kShowHideMesh, Mesh, Plain},
    {kShowHideVelocityField, Vectors, Plain},
    {kShowUniformVelocityField, EvenVectors, Plain},
    {kShowHideDryArea, DryArea, Plain},
    {kShowHideContourLine, Contour, Plain},
    {kShowContourLinesVariedColors, ColouredContours, Plain},
    {kAddContourLabel, ContourLabel, Add},
    {kDeleteContourLabel, ContourLabel, Remove},
    {kShowHideColorShading, Shading, Plain},
    {kShowHideFloodedContour, Flooded, Plain},
    {kShowContourFloodAndLine, FloodAndLine, Plain},
    // View Tool
    {kViewSelect, Pointer, Plain},
    {kView3D, Cube, Plain},
    {kMeasureDistance, Ruler, Plain},
    {kViewZoom, Magnifier, Plain},
    {kViewIncreasinglyZoomIn, Magnifier, Add},
    {kViewIncreasinglyZoomOut, Magnifier, Remove},
    {kViewPan, Hand, Plain},
    {kViewZoomToFullSize, FullExtent, Plain},
    {kShowHideLegend, Legend, Plain},
    {kShowHideTitle, Title, Plain},
    {kShowHideSimulationTime, Clock, Plain},
    {kShowHideXYZAxis, Axes, Plain},
    {kAddText, Letter, Add},
    {kViewRotate, Rotate, Plain},
    {kViewIncreaseZScale, ZScale, Up},
    {kViewDecreaseZScale, ZScale, Down},
    {kViewLightEffect, Bulb, Plain},
    {kView3DFrame, Frame, Plain},
    {kViewTextureEffect, Texture, Plain},
    {kViewOptions, Options, Plain},
    {kShowHideImage, Image, Plain},
    {kShowHidePoints, Points, Plain},
    // Mesh Editing
    {kAddILine, ILine, Add},
    {kDeleteILine, ILine, Remove},
    {kAddJLine, JLine, Add},
    {kDeleteJLine, JLine, Remove},
    {kVerticalDistribution, Layers, Plain},
    {kMoveNode, Node, Plain},
    {kMoveILine, ILine, Right},
    {kMoveJLine, JLine, Up},
    {kExtendMeshUpstream, Extend, Up},
    {kExtendMeshDownstream, Extend, Down},
    {kUndo, Undo, Plain},
    {kRestorePreviousUndo, Redo, Plain},
    {kSaveChangesToCurrentRun, Disk, One},
    {kSaveChangesToANewRun, Disk, Add},
    {kGenerateRectangularMesh, Mesh, Add},
    // Simulation
    {kSimulationWizard, Wand, Plain},
    {kRunProperties, Sheet, Plain},
    {kRunSimulation, Play, Plain},
    {kSetFlowParameters, Wave, Plain},
    {kSetSedimentParameters, Grains, Plain},
    {kAddMonitorPoint, Flag, Add},
    {kDeleteMonitorPoint, Flag, Remove},
    {kSaveMonitorPoints, Flag, In},
    {kSelectNodeString, NodeString, Pick},
    {kAddNodeString, NodeString, Add},
    {kDeleteNodeString, NodeString, Remove},
    {kModifyNodeString, NodeString, Right},
    {kAddHydraulicStructure, Weir, Add},
    {kDeleteHydraulicStructure, Weir, Remove},
    {kAddPointDischarge, Droplet, Add},
    {kDeletePointDischarge, Droplet, Remove},
    {kSelectPointDischarge, Droplet, Pick},
    {kSetFlowIC, Wave, One},
    {kSetSedimentIC, Grains, One},
    {kDefineRectangularRegion, Rectangle, Plain},
    {kSetValuesForWholeDomain, Domain, Plain},
    {kInterpolateInI, ILine, In},
    {kInterpolateInJ, JLine, In},
    {kDefinePolygon, Polygon, Add},
    {kDeletePolygon, Polygon, Remove},
    {kSelectPolygon, Polygon, Pick},
    {kUndoPolygonPoint, Polygon, Back},
    {kSavePolygon, Polygon, In},
    {kShowHidePolygon, Polygon, Plain},
    // Image Editing
    {kZoomInImage, Image, Add},
    {kZoomOutImage, Image, Remove},
    {kRotateImageAnticlockwise, Image, Back},
    {kRotateImageClockwise, Image, Clockwise},
    {kMoveImageLeft, Image, Left},
    {kMoveImageRight, Image, Right},
    {kMoveImageUpward, Image, Up},
    {kMoveImageDownward, Image, Down},
    {kPanImage, Hand, In},
    {kSelectReferencePoint, Target, Plain},
    {kTransformCoordinates, Globe, Plain},
    {kSetImageEditingProperties, Options, In},
    {kDeleteImage, Image, Out},
    // The bars with controls
    {kAddACrossSection, Section, Add},
    {kDeleteACrossSection, Section, Remove},
    {kSwitchXAxisToDistance, Distance, Plain},
    {kAddAPlane, Plane, Add},
    {kDeleteAPlane, Plane, Remove},
};

const QColor kInk(40, 40, 48);
const QColor kWater(40, 110, 200);
const QColor kLand(150, 110, 60);
const QColor kGreen(40, 150, 70);
const QColor kRed(200, 40, 40);
const QColor kPaper(250, 250, 240);
const QColor kYellow(240, 200, 40);

// The head is two strokes from the tip, each ending 2.5 back along the line and 1.8 to one side.
// From (3.5, 4) to (13.5, 4), u is (1, 0) and n is (0, 1), so they end at (11, 5.8) and (11, 2.2).
void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  // With both ends equal there is no direction, and the division below would be by zero.
  if (length <= 0) return;
  const QPointF u = d / length, n(-u.y(), u.x());
  p.drawLine(to, to - 2.5 * u + 1.8 * n);
  p.drawLine(to, to - 2.5 * u - 1.8 * n);
}

// Uses the caller's pen and brush; a brush fills the whole rectangle before the inner lines go
// over it. Four columns on a width of 13 from 1.5 put the inner lines at 4.75, 8 and 11.25.
void Grid(QPainter& p, QRectF r, int columns, int rows) {
  p.drawRect(r);
  for (int i = 1; i < columns; ++i) {
    const double x = r.left() + r.width() * i / columns;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  }
  for (int j = 1; j < rows; ++j) {
    const double y = r.top() + r.height() * j / rows;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
}

// Four quadratic curves whose control points lie 2 above and 2 below y in turn, starting above. A
// quadratic curve reaches half way to its control point, so the wave swings 1 unit each way. The
// default span gives steps of 3.25.
QPainterPath WavePath(double y, double left = 1.5, double right = 14.5) {
  QPainterPath path(QPointF(left, y));
  const double step = (right - left) / 4;
  for (int i = 0; i < 4; ++i)
    path.quadTo(QPointF(left + step * (i + 0.5), y + (i % 2 ? 2 : -2)),
                QPointF(left + step * (i + 1), y));
  return path;
}

// The pixel size passes through the painter's scale like any other length, so 11 here is 11 grid
// units and comes out as 22 pixels at scale 2.
void Text(QPainter& p, QRectF r, const QString& text, int pixelSize) {
  QFont font = p.font();
  font.setPixelSize(pixelSize);
  font.setBold(true);
  p.setFont(font);
  p.drawText(r, Qt::AlignCenter, text);
}

// One function per picture. Each starts with the ink pen and no brush.

void DrawBlank(QPainter&) {}

// Many corners in these drawings lie on a half unit because a pen 1 wide centred on 1.5 covers
// exactly the pixels from 1 to 2 at scale 1. On whole numbers antialiasing would smear the line
// over two pixels.
void DrawFolder(QPainter& p) {
  p.setBrush(kYellow);
  p.drawPolygon(QPolygonF({{1.5, 4.5}, {6, 4.5}, {7.5, 6}, {14.5, 6}, {14.5, 13.5}, {1.5, 13.5}}));
}

void DrawDisk(QPainter& p) {
  p.setBrush(kWater);
  p.drawRect(QRectF(2.5, 2.5, 11, 11));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 2.5, 7, 4));
  p.drawRect(QRectF(5.5, 9.5, 5, 4));
}

// Painted from back to front: the body hides the foot of the upper sheet, and the lower sheet is
// laid over the body's bottom edge.
void DrawPrinter(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(170, 170, 170));
  p.drawRect(QRectF(1.5, 6.5, 13, 5));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

void DrawHelp(QPainter& p) {
  p.setBrush(kWater);
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  // Set after the disc, so the disc keeps its ink outline and only the question mark is white.
  p.setPen(Qt::white);
  Text(p, QRectF(0, 0, 16, 16), "?", 11);
}

void DrawTree(QPainter& p) {
  p.drawLine(QPointF(3.5, 3), QPointF(3.5, 13.5));
  // Each branch meets the middle of its box: the boxes below start at 5, 8.5 and 12 and are 3
  // high, which puts their centres at 6.5, 10 and 13.5.
  for (double y : {6.5, 10.0, 13.5}) p.drawLine(QPointF(3.5, y), QPointF(7, y));
  p.setBrush(kYellow);
  p.drawRect(QRectF(1.5, 1.5, 4, 3));
  for (double y : {5.0, 8.5, 12.0}) p.drawRect(QRectF(7.5, y, 6, 3));
}

void DrawList(QPainter& p) {
  for (double y : {3.5, 7.5, 11.5}) {
    p.setBrush(kGreen);
    p.drawRect(QRectF(1.5, y - 1, 2, 2));
    p.drawLine(QPointF(5.5, y), QPointF(14.5, y));
  }
}

void DrawChart(QPainter& p) {
  p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
  p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
  p.setPen(QPen(kRed, 1.5));
  // As y grows downwards, the smallest value, 4, is the peak of the curve.
  p.drawPolyline(QPolygonF({{2.5, 12}, {5.5, 7}, {8.5, 9}, {11.5, 4}, {14.5, 5}}));
}

void DrawTable(QPainter& p) {
  p.setBrush(kPaper);
  Grid(p, QRectF(1.5, 2.5, 13, 11), 3, 4);
}

void DrawFilm(QPainter& p) {
  p.setBrush(kInk);
  p.drawRect(QRectF(1.5, 3.5, 13, 9));
  p.setBrush(kPaper);
  // The frames span 3 to 7.5 and 8.5 to 13, leaving a strip of the dark film between them.
  for (double x : {3.0, 8.5}) p.drawRect(QRectF(x, 5.5, 4.5, 5));
}

void DrawProbe(QPainter& p) {
  p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
  p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
  p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
}

void DrawBank(QPainter& p) {
  p.setBrush(kLand);
  p.drawPolygon(QPolygonF({{1, 15}, {1, 6}, {5, 7}, {9, 11}, {15, 12}, {15, 15}}));
  p.setPen(QPen(kWater, 1.5));
  p.drawPath(WavePath(4, 5, 15));
}

void DrawEdgeArrows(QPainter& p) {
  p.drawLine(QPointF(2.5, 1.5), QPointF(2.5, 14.5));
  p.setPen(kRed);
  for (double y : {4.0, 8.0, 12.0}) Arrow(p, QPointF(3.5, y), QPointF(13.5, y));
}

void DrawMesh(QPainter& p) { Grid(p, QRectF(1.5, 1.5, 13, 13), 4, 4); }

void DrawVectors(QPainter& p) {
  p.setPen(kWater);
  Arrow(p, QPointF(2, 13), QPointF(7, 8));
  Arrow(p, QPointF(6, 14), QPointF(14, 10));
  Arrow(p, QPointF(4, 6), QPointF(12, 2));
}

void DrawEvenVectors(QPainter& p) {
  p.setPen(kWater);
  for (double y : {3.5, 8.0, 12.5}) Arrow(p, QPointF(2, y), QPointF(13, y));
}

void DrawDryArea(QPainter& p) {
  p.setBrush(kLand);
  p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
  p.setPen(QPen(kWater, 1.5));
  p.drawPath(WavePath(2));
  p.drawPath(WavePath(14));
}

// Three rings round the centre, in the pen set or each in a colour of its own.
void ContourRings(QPainter& p, bool coloured) {
  const QColor colours[] = {kWater, kGreen, kRed};
  for (int i = 0; i < 3; ++i) {
    if (coloured) p.setPen(QPen(colours[i], 1.2));
    // The half axes are 2 by 1.5, then 4.5 by 3.5, then 7 by 5.5, so the outer ring still fits the
    // grid.
    p.drawEllipse(QPointF(8, 8), 2.0 + 2.5 * i, 1.5 + 2.0 * i);
  }
}

void DrawContour(QPainter& p) { ContourRings(p, false); }

void DrawColouredContours(QPainter& p) { ContourRings(p, true); }

void DrawContourLabel(QPainter& p) {
  ContourRings(p, false);
  p.setPen(kRed);
  // The text box covers only the upper left 11 units, which keeps the digit clear of the mark in
  // the opposite corner.
  Text(p, QRectF(0, 0, 11, 11), "1", 7);
}

// The colour bands from the lowest value to the highest.
const QColor kBands[] = {QColor(40, 60, 220), QColor(40, 200, 200), QColor(80, 200, 60),
                         QColor(240, 220, 40), QColor(230, 60, 40)};

void DrawShading(QPainter& p) {
  // Runs from y = 16 up to 0, so position 0, the lowest band, is at the bottom. Only the first,
  // middle and last bands are stops; the gradient blends the colours between them.
  QLinearGradient ramp(0, 16, 0, 0);
  ramp.setColorAt(0, kBands[0]);
  ramp.setColorAt(0.5, kBands[2]);
  ramp.setColorAt(1, kBands[4]);
  p.fillRect(QRectF(1.5, 1.5, 13, 13), ramp);
}

// The bands as rings, the highest innermost.
void FloodRings(QPainter& p, const QPen& outline) {
  p.setPen(outline);
  // The order is from the outside in, since each filled ellipse covers the middle of the one
  // before. The horizontal half axes go 7, 5.6, 4.2, 2.8, 1.4; drawn the other way round, the
  // largest would hide the rest.
  for (int i = 0; i < 5; ++i) {
    p.setBrush(kBands[i]);
    p.drawEllipse(QPointF(8, 8), 7.0 - 1.4 * i, 6.0 - 1.2 * i);
  }
}

void DrawFlooded(QPainter& p) { FloodRings(p, QPen(Qt::NoPen)); }

void DrawFloodAndLine(QPainter& p) { FloodRings(p, QPen(kInk, 0.8)); }

void DrawPointer(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{3, 1}, {3, 13}, {6, 10}, {8.5, 15}, {10.5, 14}, {8, 9}, {12, 9}}));
}

// A box seen from the front, its hidden edges left out.
void BoxEdges(QPainter& p) {
  p.drawPolygon(QPolygonF({{1.5, 5.5}, {10.5, 5.5}, {10.5, 14.5}, {1.5, 14.5}}));
  p.drawPolyline(QPolygonF({{1.5, 5.5}, {5.5, 1.5}, {14.5, 1.5}, {14.5, 10.5}, {10.5, 14.5}}));
  p.drawLine(QPointF(10.5, 5.5), QPointF(14.5, 1.5));
}

void DrawCube(QPainter& p) {
  p.setBrush(QColor(150, 190, 240));
  BoxEdges(p);
}

void DrawFrame(QPainter& p) {
  p.setBrush(QColor(Qt::transparent));
  BoxEdges(p);
  // Adds the edges BoxEdges leaves out. The three dotted lines meet at the hidden corner (5.5,
  // 10.5), which is the front's lower left corner moved by the same 4 units.
  p.setPen(QPen(kInk, 1, Qt::DotLine));
  p.drawPolyline(QPolygonF({{1.5, 14.5}, {5.5, 10.5}, {14.5, 10.5}}));
  p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 10.5));
}

void DrawRuler(QPainter& p) {
  p.setBrush(kYellow);
  p.drawRect(QRectF(0.5, 5.5, 15, 5));
  // x takes the even values 2 to 14. Multiples of 4 get the longer tick, so those at 4, 8 and 12
  // end at 8.5 and the others at 7.5.
  for (int x = 2; x < 15; x += 2)
    p.drawLine(QPointF(x + 0.5, 5.5), QPointF(x + 0.5, x % 4 ? 7.5 : 8.5));
}

void DrawMagnifier(QPainter& p) {
  p.setBrush(QColor(210, 230, 250));
  p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  p.setPen(QPen(kInk, 2.5));
  p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
}

void DrawHand(QPainter& p) {
  p.setBrush(QColor(250, 215, 170));
  p.drawRoundedRect(QRectF(3.5, 6.5, 9, 8), 2, 2);
  // The fingers are 2.1 wide at a spacing of 2.3, so the last one ends at 12.5, level with the
  // palm's right edge. They come after the palm and overlap its top by 2 units.
  for (double x : {3.5, 5.8, 8.1, 10.4}) p.drawRoundedRect(QRectF(x, 2.5, 2.1, 6), 1, 1);
}

void DrawFullExtent(QPainter& p) {
  p.drawRect(QRectF(4.5, 4.5, 7, 7));
  Arrow(p, QPointF(4, 4), QPointF(1, 1));
  Arrow(p, QPointF(12, 4), QPointF(15, 1));
  Arrow(p, QPointF(4, 12), QPointF(1, 15));
  Arrow(p, QPointF(12, 12), QPointF(15, 15));
}

void DrawLegend(QPainter& p) {
  // Blue lies at y = 15 and red at y = 1, the same span the fill covers. The frame drawn
  // afterwards sits half a unit outside it.
  QLinearGradient ramp(0, 15, 0, 1);
  ramp.setColorAt(0, Qt::blue);
  ramp.setColorAt(0.5, Qt::green);
  ramp.setColorAt(1, Qt::red);
  p.fillRect(QRectF(2, 1, 4, 14), ramp);
  p.drawRect(QRectF(1.5, 0.5, 5, 15));
  for (double y : {3.5, 8.0, 12.5}) p.drawLine(QPointF(8, y), QPointF(14, y));
}

void DrawTitle(QPainter& p) { Text(p, QRectF(0, 0, 16, 16), "T", 14); }

void DrawClock(QPainter& p) {
  p.setBrush(kPaper);
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
  p.drawLine(QPointF(8, 8), QPointF(11.5, 9.5));
}

void DrawAxes(QPainter& p) {
  p.setPen(kRed);
  Arrow(p, QPointF(5, 11), QPointF(15, 11));
  p.setPen(kGreen);
  Arrow(p, QPointF(5, 11), QPointF(5, 1));
  p.setPen(kWater);
  Arrow(p, QPointF(5, 11), QPointF(1, 15));
}

// The box is 13 wide instead of 16, moving the letter left to leave more room for the mark.
void DrawLetter(QPainter& p) { Text(p, QRectF(0, 0, 13, 16), "A", 13); }

void DrawRotate(QPainter& p) {
  QPainterPath arc;
  // Angles are in degrees, counted anticlockwise from three o'clock. The arc starts at 120 and
  // sweeps 270, leaving a gap from 30 to 120. Without arcMoveTo, arcTo would first draw a line
  // from the path's origin.
  arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 120);
  arc.arcTo(QRectF(2.5, 2.5, 11, 11), 120, 270);
  p.setPen(QPen(kWater, 1.5));
  p.drawPath(arc);
  // The arrow starts at a point nine tenths along the arc and ends at the arc's own end, so its
  // head roughly follows the curve.
  Arrow(p, arc.pointAtPercent(0.9), arc.currentPosition());
}

// A box only 10 wide keeps the letter to the left of the arrow badge, which starts at 9 and has
// its centre at 12.5.
void DrawZScale(QPainter& p) { Text(p, QRectF(0, 0, 10, 16), "Z", 12); }

void DrawBulb(QPainter& p) {
  p.setBrush(kYellow);
  p.drawEllipse(QRectF(3.5, 1.5, 9, 9));
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(QRectF(5.5, 10.5, 5, 4));
}

void DrawTexture(QPainter& p) {
  // Neighbouring tiles differ by one in i + j, so odd and even sums give a chequerboard.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      p.fillRect(QRectF(2 + 3 * i, 2 + 3 * j, 3, 3), (i + j) % 2 ? kLand : kGreen);
  p.drawRect(QRectF(1.5, 1.5, 12, 12));
}

void DrawOptions(QPainter& p) {
  for (int i = 0; i < 3; ++i) {
    const double y = 3.5 + 4.5 * i;
    p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
    p.setBrush(kWater);
    // The remainder staggers the knobs: rows 0, 1 and 2 put their left edges at 7.5, 11.5 and 3.5.
    // Subtracting 1.5 centres each 3-unit knob on its line.
    p.drawRect(QRectF(3.5 + 4 * ((i + 1) % 3), y - 1.5, 3, 3));
  }
}

void DrawImage(QPainter& p) {
  p.setBrush(QColor(170, 210, 250));
  p.drawRect(QRectF(1.5, 2.5, 13, 11));
  p.setBrush(kGreen);
  p.drawPolygon(QPolygonF({{1.5, 13.5}, {6, 7}, {9, 10}, {11, 8}, {14.5, 13.5}}));
  p.setBrush(kYellow);
  p.drawEllipse(QRectF(10, 3.5, 3, 3));
}

void DrawPoints(QPainter& p) {
  p.setBrush(kInk);
  for (const QPointF& c : {QPointF(3, 4), QPointF(8, 2.5), QPointF(12.5, 5), QPointF(5, 9),
                           QPointF(10, 10), QPointF(3.5, 13.5), QPointF(13, 13)})
    p.drawEllipse(c, 1.2, 1.2);
}

// A grey grid with one grid line drawn over in red.
void GridLine(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(QColor(150, 150, 150), 1));
  Grid(p, QRectF(1.5, 1.5, 12, 12), 3, 3);
  p.setPen(QPen(kRed, 2));
  p.drawLine(from, to);
}

// The grey inner lines fall at 5.5 and 9.5, so the red one at 7.5 runs midway between them. It
// also passes the frame by one unit at both ends.
void DrawILine(QPainter& p) { GridLine(p, QPointF(7.5, 0.5), QPointF(7.5, 14.5)); }

void DrawJLine(QPainter& p) { GridLine(p, QPointF(0.5, 7.5), QPointF(14.5, 7.5)); }

void DrawLayers(QPainter& p) {
  p.setBrush(kWater);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setPen(Qt::white);
  // The gaps shrink downwards, from 2.5 between the first two lines to 1.2 between the last two.
  for (double y : {4.5, 7.0, 9.0, 10.5, 11.8, 13.0}) p.drawLine(QPointF(2, y), QPointF(14, y));
}

void DrawNode(QPainter& p) {
  p.setPen(QPen(QColor(150, 150, 150), 1));
  Grid(p, QRectF(1.5, 1.5, 13, 13), 2, 2);
  p.setPen(kRed);
  p.setBrush(kRed);
  // The grid's inner lines cross at (8, 8), so the dot is deliberately off the crossing.
  p.drawEllipse(QPointF(9.5, 6), 2, 2);
}

void DrawExtend(QPainter& p) {
  Grid(p, QRectF(1.5, 6.5, 13, 8), 3, 2);
  p.setPen(QPen(kRed, 1, Qt::DashLine));
  // The dashed box ends at y = 6.5, where the solid grid begins, so the two share that edge and
  // the red dashes lie over the ink.
  p.drawRect(QRectF(1.5, 1.5, 13, 5));
}

// A curve from `start` round to the bottom, with the arrow head at `tip`.
void TurnArrow(QPainter& p, QPointF start, QPointF control1, QPointF control2, QPointF tip) {
  QPainterPath arc;
  arc.moveTo(start);
  arc.cubicTo(control1, control2, QPointF(8, 14));
  p.setPen(QPen(kWater, 1.5));
  p.drawPath(arc);
  Arrow(p, QPointF(8, 4.5), tip);
}

void DrawUndo(QPainter& p) {
  TurnArrow(p, QPointF(4, 5), QPointF(12, 3), QPointF(16, 12), QPointF(3, 5.5));
}

void DrawRedo(QPainter& p) {
  // These are the points of DrawUndo mirrored about x = 8: each x becomes 16 - x, so 4 turns into
  // 12 and 3 into 13. Change the two together.
  TurnArrow(p, QPointF(12, 5), QPointF(4, 3), QPointF(0, 12), QPointF(13, 5.5));
}

void DrawWand(QPainter& p) {
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(2, 14), QPointF(10, 6));
  p.setPen(kYellow);
  // Offsets of the rays from the wand's tip area at (12, 4). The factor 0.7 below keeps them
  // inside the grid: (4, 0) ends at x = 14.8.
  for (const QPointF& d : {QPointF(0, -4), QPointF(4, 0), QPointF(3, -3), QPointF(-3, -3)})
    p.drawLine(QPointF(12, 4), QPointF(12, 4) + d * 0.7);
}

void DrawSheet(QPainter& p) {
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({{3.5, 1.5}, {10, 1.5}, {12.5, 4}, {12.5, 14.5}, {3.5, 14.5}}));
  for (double y : {5.5, 8.0, 10.5}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
}

void DrawPlay(QPainter& p) {
  p.setBrush(kGreen);
  p.drawPolygon(QPolygonF({{3.5, 1.5}, {14, 8}, {3.5, 14.5}}));
}

void DrawWave(QPainter& p) {
  p.setPen(QPen(kWater, 1.5));
  for (double y : {4.0, 8.0, 12.0}) p.drawPath(WavePath(y));
}

void DrawGrains(QPainter& p) {
  p.setBrush(kLand);
  // Rows of three, two and one, 3.5 apart in height. Each grain is 3.4 high, so the rows almost
  // touch and form a heap.
  for (const QPointF& c : {QPointF(3, 13), QPointF(7, 13), QPointF(11, 13), QPointF(5, 9.5),
                           QPointF(9, 9.5), QPointF(7, 6)})
    p.drawEllipse(c, 2, 1.7);
}

void DrawFlag(QPainter& p) {
  p.drawLine(QPointF(3.5, 1.5), QPointF(3.5, 14.5));
  p.setBrush(kRed);
  p.drawPolygon(QPolygonF({{3.5, 1.5}, {12.5, 4.5}, {3.5, 7.5}}));
}

void DrawNodeString(QPainter& p) {
  p.setPen(QPen(kWater, 1.5));
  p.drawPolyline(QPolygonF({{1.5, 12}, {6, 5}, {10, 9}, {14.5, 3}}));
  p.setPen(kInk);
  p.setBrush(Qt::white);
  // The same four points as the polyline above, so both lists must change together. Taking 1.2 off
  // each point centres its 2.4-unit square on it, and the white fill hides the line beneath.
  for (const QPointF& c : {QPointF(1.5, 12), QPointF(6, 5), QPointF(10, 9), QPointF(14.5, 3)})
    p.drawRect(QRectF(c - QPointF(1.2, 1.2), QSizeF(2.4, 2.4)));
}

void DrawWeir(QPainter& p) {
  p.setPen(QPen(kWater, 1.5));
  p.drawPath(WavePath(5, 0.5, 7));
  p.setPen(kInk);
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(QRectF(7.5, 3.5, 3, 11));
  p.setPen(QPen(kWater, 1.5));
  // The water on this side is at 11 against 5 on the other, which shows the drop across the wall.
  p.drawPath(WavePath(11, 10.5, 15.5));
}

void DrawDroplet(QPainter& p) {
  QPainterPath drop(QPointF(8, 1));
  drop.cubicTo(QPointF(8, 5), QPointF(13, 8), QPointF(13, 10.5));
  // The box is centred on (8, 10.5) with radius 5, so angle 0 is (13, 10.5), just where the first
  // curve ended, and no joining line appears. The sweep of -180 runs clockwise through the bottom
  // to (3, 10.5), where the mirrored curve climbs back to the tip.
  drop.arcTo(QRectF(3, 5.5, 10, 10), 0, -180);
  drop.cubicTo(QPointF(3, 8), QPointF(8, 5), QPointF(8, 1));
  p.setBrush(kWater);
  p.drawPath(drop);
}

void DrawRectangle(QPainter& p) {
  p.setBrush(QColor(250, 220, 160));
  p.setPen(QPen(kRed, 1, Qt::DashLine));
  p.drawRect(QRectF(2.5, 3.5, 11, 9));
}

void DrawDomain(QPainter& p) {
  p.setBrush(QColor(250, 220, 160));
  // Grid's outer rectangle takes the brush, so the whole area is filled and the lines stay visible
  // on top.
  Grid(p, QRectF(1.5, 1.5, 13, 13), 3, 3);
}

void DrawPolygon(QPainter& p) {
  p.setBrush(QColor(190, 230, 190));
  p.drawPolygon(QPolygonF({{2, 5}, {8, 1.5}, {14.5, 6}, {12, 14}, {4, 12.5}}));
}

void DrawTarget(QPainter& p) {
  p.setPen(kRed);
  p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
  p.drawEllipse(QRectF(6.5, 6.5, 3, 3));
  // The four hairs stop just inside the outer ring, leaving the inner ring free.
  p.drawLine(QPointF(8, 0.5), QPointF(8, 4));
  p.drawLine(QPointF(8, 12), QPointF(8, 15.5));
  p.drawLine(QPointF(0.5, 8), QPointF(4, 8));
  p.drawLine(QPointF(12, 8), QPointF(15.5, 8));
}

void DrawGlobe(QPainter& p) {
  p.setBrush(QColor(170, 210, 250));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.drawEllipse(QRectF(5, 1.5, 6, 13));
  p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void DrawPlane(QPainter& p) {
  p.setBrush(QColor(150, 190, 240));
  p.drawPolygon(QPolygonF({{1.5, 11.5}, {5.5, 4.5}, {14.5, 4.5}, {10.5, 11.5}}));
}

void DrawSection(QPainter& p) {
  p.setBrush(kWater);
  p.drawPolygon(QPolygonF({{1, 4}, {4, 12}, {12, 12}, {15, 4}}));
  p.setPen(QPen(kLand, 1.5));
  // An open polyline, so the bed and banks are stroked but no line closes the top.
  p.drawPolyline(QPolygonF({{0.5, 3}, {4, 12.5}, {12, 12.5}, {15.5, 3}}));
}

void DrawDistance(QPainter& p) {
  p.drawLine(QPointF(1.5, 12.5), QPointF(14.5, 12.5));
  for (double x : {1.5, 8.0, 14.5}) p.drawLine(QPointF(x, 10.5), QPointF(x, 14.5));
  Arrow(p, QPointF(3, 5), QPointF(13, 5));
}

// Keeps the enumerator beside its function only so that the order can be checked; DrawPicture
// itself looks up by position.
struct PictureDrawing {
  Picture picture;
  void (*draw)(QPainter&);
};

// Every picture, in the order of Picture.
constexpr PictureDrawing kPictures[] = {
    {Blank, DrawBlank},
    {Folder, DrawFolder},
    {Disk, DrawDisk},
    {Printer, DrawPrinter},
    {Help, DrawHelp},
    {Tree, DrawTree},
    {List, DrawList},
    {Chart, DrawChart},
    {Table, DrawTable},
    {Film, DrawFilm},
    {Probe, DrawProbe},
    {Bank, DrawBank},
    {EdgeArrows, DrawEdgeArrows},
    {Mesh, DrawMesh},
    {Vectors, DrawVectors},
    {EvenVectors, DrawEvenVectors},
    {DryArea, DrawDryArea},
    {Contour, DrawContour},
    {ColouredContours, DrawColouredContours},
    {ContourLabel, DrawContourLabel},
    {Shading, DrawShading},
    {Flooded, DrawFlooded},
    {FloodAndLine, DrawFloodAndLine},
    {Pointer, DrawPointer},
    {Cube, DrawCube},
    {Ruler, DrawRuler},
    {Magnifier, DrawMagnifier},
    {Hand, DrawHand},
    {FullExtent, DrawFullExtent},
    {Legend, DrawLegend},
    {Title, DrawTitle},
    {Clock, DrawClock},
    {Axes, DrawAxes},
    {Letter, DrawLetter},
    {Rotate, DrawRotate},
    {ZScale, DrawZScale},
    {Bulb, DrawBulb},
    {Frame, DrawFrame},
    {Texture, DrawTexture},
    {Options, DrawOptions},
    {Image, DrawImage},
    {Points, DrawPoints},
    {ILine, DrawILine},
    {JLine, DrawJLine},
    {Layers, DrawLayers},
    {Node, DrawNode},
    {Extend, DrawExtend},
    {Undo, DrawUndo},
    {Redo, DrawRedo},
    {Wand, DrawWand},
    {Sheet, DrawSheet},
    {Play, DrawPlay},
    {Wave, DrawWave},
    {Grains, DrawGrains},
    {Flag, DrawFlag},
    {NodeString, DrawNodeString},
    {Weir, DrawWeir},
    {Droplet, DrawDroplet},
    {Rectangle, DrawRectangle},
    {Domain, DrawDomain},
    {Polygon, DrawPolygon},
    {Target, DrawTarget},
    {Globe, DrawGlobe},
    {Plane, DrawPlane},
    {Section, DrawSection},
    {Distance, DrawDistance},
};

// Compares each row's value with its position while compiling. If the Disk row were missing,
// Printer with value 3 would stand at position 2 and fail. The final count catches rows missing
// from the end, which the loop cannot see.
constexpr bool EveryPictureInOrder() {
  int index = 0;
  for (const PictureDrawing& entry : kPictures)
    if (static_cast<int>(entry.picture) != index++) return false;
  return index == static_cast<int>(Distance) + 1;
}
static_assert(EveryPictureInOrder(), "kPictures lists every picture once, in the order of Picture");

// Resets pen and brush, which the drawing functions rely on. The index has no range check; it
// holds because the table is verified against the enum.
void DrawPicture(QPainter& p, Picture picture) {
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(Qt::NoBrush);
  kPictures[static_cast<int>(picture)].draw(p);
}

// Expects the painter still scaled to the grid. The badge is 7 units square and its centre c is
// (12.5, 12.5), from which the strokes below are measured.
void DrawMark(QPainter& p, Mark mark) {
  if (mark == Plain) return;
  const QRectF badge(9, 9, 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(mark == Remove ? kRed : kGreen);
  // One is a bare digit without a disc, so it sets its own red pen below in place of the white
  // one.
  if (mark != One) p.drawEllipse(badge);
  QPen pen(Qt::white, 1.4);
  p.setPen(pen);
  const QPointF c = badge.center();
  switch (mark) {
    // Already handled by the early return; listed so that the switch names every mark.
    case Plain:
      break;
    case Add:
      p.drawLine(c - QPointF(2.2, 0), c + QPointF(2.2, 0));
      p.drawLine(c - QPointF(0, 2.2), c + QPointF(0, 2.2));
      break;
    case Remove:
      p.drawLine(c - QPointF(2.2, 0), c + QPointF(2.2, 0));
      break;
    case Pick:
      // The tick runs through (10.5, 12.5), (12, 14.3) and (14.7, 10.7).
      p.drawPolyline(
          QPolygonF({c + QPointF(-2, 0), c + QPointF(-0.5, 1.8), c + QPointF(2.2, -1.8)}));
      break;
    case Up:
      // Up means towards smaller y: the arrow runs from 15 to 10.
      Arrow(p, c + QPointF(0, 2.5), c - QPointF(0, 2.5));
      break;
    case Down:
      Arrow(p, c - QPointF(0, 2.5), c + QPointF(0, 2.5));
      break;
    case Left:
      Arrow(p, c + QPointF(2.5, 0), c - QPointF(2.5, 0));
      break;
    case Right:
      Arrow(p, c - QPointF(2.5, 0), c + QPointF(2.5, 0));
      break;
    case In:
      Arrow(p, c - QPointF(2, 2), c + QPointF(1.5, 1.5));
      break;
    case Out:
      p.drawLine(c - QPointF(2, 2), c + QPointF(2, 2));
      p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
      break;
    case Clockwise:
      // drawArc counts in sixteenths of a degree, unlike the path arcs above, hence the factor 16.
      // Both turning marks start at twelve o'clock and leave a quarter open; the negative sweep
      // goes clockwise and ends at nine o'clock, while the positive one in Back ends at three.
      p.drawArc(QRectF(c - QPointF(2.3, 2.3), QSizeF(4.6, 4.6)), 90 * 16, -270 * 16);
      break;
    case Back:
      p.drawArc(QRectF(c - QPointF(2.3, 2.3), QSizeF(4.6, 4.6)), 90 * 16, 270 * 16);
      break;
    case One:
      p.setPen(kRed);
      Text(p, badge, "1", 8);
      break;
  }
}

// Repaints the shapes at each scale instead of stretching a small image, so lines stay sharp:
// scale 2 gives 32 x 32 pixels.
QPixmap Draw(Picture picture, Mark mark, int scale) {
  QPixmap pixmap(16 * scale, 16 * scale);
  // A new pixmap's content is undefined, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  DrawPicture(p, picture);
  DrawMark(p, mark);
  return pixmap;
}

}  // namespace

std::vector<int> CommandIconIds() {
  std::vector<int> ids;
  for (const IconEntry& entry : kIcons) ids.push_back(entry.id);
  return ids;
}

// Paints afresh on each call and keeps no cache. An id not in the table leaves Blank and Plain,
// which gives a fully transparent icon of the usual sizes, not a null one.
QIcon CommandIcon(int id) {
  Picture picture = Blank;
  Mark mark = Plain;
  for (const IconEntry& entry : kIcons)
    if (entry.id == id) {
      picture = entry.picture;
      mark = entry.mark;
    }
  QIcon icon;
  // Two sizes, 16 and 32 pixels, let QIcon choose the one that suits the size or screen density
  // asked for.
  icon.addPixmap(Draw(picture, mark, 1));
  icon.addPixmap(Draw(picture, mark, 2));
  return icon;
}
