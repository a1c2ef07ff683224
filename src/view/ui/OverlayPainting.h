#pragma once
// A mouse tool's overlay painted over the picture the widget shows: dashed black outlines one
// pixel wide, no fill. The shapes are in framebuffer pixels; the painter works in the widget's
// logical pixels, so they are scaled down by the device pixel ratio.

class COverlayShapes;
class QPainter;

void PaintOverlay(QPainter& painter, const COverlayShapes& shapes, double devicePixelRatio);
