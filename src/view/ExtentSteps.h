#pragma once
// What every change of the view extent keeps in step with it: the settings' copy of the
// displayed extent (model coordinates, the order x max, y max, x min, y min) and the axes
// frame's size and drag. Shared by the zoom commands, the wheel and the navigation tools.

class IViewSurface;
struct CViewContext;
struct CViewState;

// Width and height in pixels of a world window as the view shows it (the axes frame's size).
void ExtentSizeInPixels(IViewSurface& surface, double xMin, double xMax, double yMin, double yMax,
                        double& width, double& height);

// The settings' copy of the displayed extent := the view extent's x and y bounds plus the
// coordinate origin.
void RecordDisplayedExtent(CViewContext& context, const CViewState& state);
// The axes frame, when the scene has one, takes the size in pixels of the view extent as the
// window shows it.
void UpdateAxesSize(CViewContext& context, const CViewState& state);
// The axes frame, when the scene has one, loses its base position and its drag offset.
void ResetAxesOffset(CViewContext& context);
