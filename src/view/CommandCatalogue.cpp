/*
 * Holds, as compile-time tables, the commands, menus, pop-up menus and toolbars of the interface,
 * and answers queries about them by id. Small constexpr builders turn each row into a struct.
 * Menus and toolbars name commands by id only, so an id is what joins an entry or button to its
 * row in the command table. Find looks a command up, MenuPaths and ToolbarPlaces go the other way,
 * from an id to the spots that show it, and the remaining functions hand out or search the tables.
 * Everything returned as a span or pointer refers to static data, and the one thing built at run
 * time is the sorted index that Find makes on its first call.
 */
#include "view/CommandCatalogue.h"

#include <algorithm>

#include "view/CommandIds.h"
#include "view/FrameBarIds.h"

namespace {

// Bits that a row combines with |, as in kCheckable | kNotOffered. Two of the three mark
// exceptions, so a row with flags 0 is an offered, handled command without a check mark.
enum CommandFlag : unsigned {
  // Becomes CommandInfo::checkable. It is set on tools and switches that can show as pressed or
  // ticked, and left off one-shot commands such as kFilePrint.
  kCheckable = 1u << 0,
  // Becomes offered = false. The flag is set by hand and not derived from the menu and toolbar
  // tables, so giving such a command an entry or a button also means removing the flag from its
  // row.
  kNotOffered = 1u << 1,
  // Becomes noHandler = true. It is independent of kNotOffered: kView2D carries it and still has
  // an entry in the View menu.
  kNoHandler = 1u << 2,
};

// `texts` is written as a string-table entry: the status prompt, a line feed, the tooltip. A
// text without a line feed is the command's name, and serves as both.
constexpr CommandInfo Command(CommandId id, std::string_view name, std::string_view texts,
                              unsigned flags = 0, std::string_view shortcut = {}) {
  // The control kind and the caption are not set in this function. A constexpr table may hold no
  // uninitialised field, so both must have defaults in CommandInfo, and a plain command keeps
  // them.
  CommandInfo info;
  info.id = id;
  // The name is a string typed next to the constant in the row, as with kFileNew and
  // "ID_FILE_NEW". Nothing ties the two together, so renaming a command means changing both.
  info.name = name;
  // Only the first line feed splits the text. For "Create a new document\nNew" it is found at
  // index 21, which gives the status "Create a new document" and the tooltip "New".
  const auto feed = texts.find('\n');
  // Without a feed the position is npos, and substr(0, npos) is the whole text, so this line needs
  // no case of its own. With a feed at index 0, as in "\nOpen Project File.", the status is empty
  // and only the tooltip has words.
  info.status = texts.substr(0, feed);
  // The test for npos is needed because npos + 1 wraps round to 0; spelling the case out keeps the
  // rule visible. A feed in last place gives an empty tooltip and no error, since substr accepts a
  // start equal to the length. Spaces next to the feed are kept, not trimmed.
  info.tooltip = feed == std::string_view::npos ? texts : texts.substr(feed + 1);
  // Descriptive text only as far as this table goes. Where the command has a menu entry, the same
  // key is written a second time after the tab in that entry's text, for example "Ctrl+S" here and
  // "&Save Project File\tCtrl+S" in the File menu, so the two have to be changed together.
  info.shortcut = shortcut;
  info.checkable = (flags & kCheckable) != 0;
  // The sense is inverted here: the flag says "not offered" and the field says "offered", so
  // callers read a positive value and rows without flags come out true.
  info.offered = (flags & kNotOffered) == 0;
  info.noHandler = (flags & kNoHandler) != 0;
  return info;
}

// Builds the row of a command that is shown as a combo box, radio button, slider or read-only
// field. The parameter order differs from Command: the kind and the caption come before the flags,
// so a flagged control without a caption has to pass {} in between, as kPlaneName does. There is
// no shortcut parameter, so a control's shortcut stays empty.
constexpr CommandInfo Control(CommandId id, std::string_view name, std::string_view texts,
                              ControlKind kind, std::string_view caption = {}, unsigned flags = 0) {
  // Reuses Command so that the splitting of the texts and the meaning of the flags are the same
  // for both sorts of row; only the two fields below are added afterwards.
  CommandInfo info = Command(id, name, texts, flags);
  info.control = kind;
  // The caption is the label on the control itself, apart from the status prompt and tooltip. The
  // three cross-section radio buttons use "I ", "J " and "MCS", the plane buttons "IJ ", "KI " and
  // "JK ".
  info.caption = caption;
  return info;
}

using enum ControlKind;

// One row per command, grouped by where the command appears. The order matters only to callers
// that walk Commands(), since Find sorts its own index. Ids must be unique: with two rows of the
// same id Find would return just one of them, and which one is not defined because std::sort is
// not stable. The toolbars' kButton... ids have no rows here, so code that looks up a toolbar item
// has to expect nullptr from Find.
constexpr CommandInfo kCommands[] = {
    // File menu, main toolbar and the accelerators of the frame.
    Command(kFileNew, "ID_FILE_NEW", "Create a new document\nNew", 0, "Ctrl+N"),
    Command(kFileOpen, "ID_FILE_OPEN", "Open Geometry File", 0, "Ctrl+O"),
    Command(kFileOpenProjectFile, "ID_FILE_OPEN_PROJECT_FILE", "\nOpen Project File."),
    Command(kFileSaveProjectFile, "ID_FILE_SAVE_PROJECT_FILE", "Save Project\nSave Project File", 0,
            "Ctrl+S"),
    Command(kFileSaveAsGeometryFile, "ID_FILE_SAVE_AS_GEOMETRY_FILE", "\nSave as Geometry File"),
    Command(kFileImportScatterPoints, "ID_FILE_IMPORT_SCATTER_POINTS",
            "Scatter Points (*.mesh_xyz)"),
    Command(kFileImportMeasuredCrossSections, "ID_FILE_IMPORT_MEASURED_CROSS_SECTIONS",
            "Measured Cross Sections (*.mesh_mcs)"),
    Command(kFileImportDEM, "ID_FILE_IMPORT_DEM", "Digital Elevation Model (ASCII ) (*.asc)"),
    Command(kFileImportBitmapImage, "ID_FILE_IMPORT_BITMAP_IMAGE", "Bitmap Image (*.bmp)"),
    Command(kFileImportShapeFile, "ID_FILE_IMPORT_SHAPE_FILE", "Shape File (*.shp)"),
    Command(kFileExportAsBitmap, "ID_FILE_EXPORT_AS_BITMAP", "Bitmap (*.bmp)"),
    Command(kFilePrint, "ID_FILE_PRINT", "Print", 0, "Ctrl+P"),
    Command(kFilePrintPreview, "ID_FILE_PRINT_PREVIEW", "Print Preview"),
    Command(kFilePrintSetup, "ID_FILE_PRINT_SETUP", "Print Setup"),
    Command(kFileMRUFile1, "ID_FILE_MRU_FILE1", "Recent File"),
    Command(kFileMRUFile2, "ID_FILE_MRU_FILE2", "Recent File"),
    Command(kFileMRUFile3, "ID_FILE_MRU_FILE3", "Recent File"),
    Command(kFileMRUFile4, "ID_FILE_MRU_FILE4", "Recent File"),
    Command(kAppExit, "ID_APP_EXIT", "Exit"),
    Command(kNextPane, "ID_NEXT_PANE", "Next Pane", 0, "F6"),
    Command(kPrevPane, "ID_PREV_PANE", "Previous Pane", 0, "Shift+F6"),
    Command(kAppAbout, "ID_APP_ABOUT", "About"),

    // View menu and the View Tool toolbar.
    Command(kViewSelect, "ID_VIEW_SELECT", "Select\nSelect", kCheckable),
    Command(kViewZoom, "ID_VIEW_ZOOM", "Zoom In", kCheckable),
    Command(kViewIncreasinglyZoomIn, "ID_VIEW_INCREASINGLY_ZOOM_IN", "Increasingly Zoom In"),
    Command(kViewIncreasinglyZoomOut, "ID_VIEW_INCREASINGLY_ZOOM_OUT", "Increasingly Zoom Out"),
    Command(kViewPan, "ID_VIEW_PAN", "Pan", kCheckable),
    Command(kViewZoomToFullSize, "ID_VIEW_ZOOM_TO_FULL_SIZE", "Zoom to Full Size"),
    Command(kView2D, "ID_VIEW_2D", "View 2D", kNoHandler),
    Command(kView3D, "ID_VIEW_3D", "3D\n3D", kCheckable),
    Command(kViewRotate, "ID_VIEW_ROTATE", "Rotate\nRotate", kCheckable),
    Command(kViewIncreaseZScale, "ID_VIEW_INCREASE_Z_SCALE", "Increase Z Scale\nIncrease Z Scale"),
    Command(kViewDecreaseZScale, "ID_VIEW_DECREASE_Z_SCALE", "Decrease Z Scale\n Decrease Z Scale"),
    Command(kViewLightEffect, "ID_VIEW_LIGHT_EFFECT", "Light ON/OFF\nLight ON/OFF", kCheckable),
    Command(kView3DFrame, "ID_VIEW_3D_FRAME", "3D Frame ON/OFF\n3D Frame ON/OFF", kCheckable),
    Command(kViewTextureEffect, "ID_VIEW_TEXTURE_EFFECT", "Texture ON/OFF\nTexture ON/OFF",
            kCheckable),
    Command(kViewOptions, "ID_VIEW_OPTIONS", "Display Options"),
    Command(kMeasureDistance, "ID_MEASURE_DISTANCE",
            "Measure Distance between Two Points\nMeasure Distance bewteen Two Points", kCheckable),
    Command(kShowHideLegend, "ID_SHOW_HIDE_LEGEND", "Show/Hide Legend\nShow/Hide Legend",
            kCheckable),
    Command(kShowHideTitle, "ID_SHOW_HIDE_TITLE", "Show/Hide Title\nShow/Hide Title", kCheckable),
    Command(kShowHideSimulationTime, "ID_SHOW_HIDE_SIMULATION_TIME",
            "Show/Hide Simulation Time\nShow/Hide Simulation Time", kCheckable),
    Command(kShowHideXYZAxis, "ID_SHOW_HIDE_XYZ_AXIS", "Show/Hide XYZ Axis\nShow/Hide XYZAxis",
            kCheckable),
    Command(kAddText, "ID_ADD_TEXT", "Add Text\nAdd Text"),
    Command(kShowHideImage, "ID_SHOW_HIDE_IMAGE", "Show/Hide Image", kCheckable),
    Command(kShowHidePoints, "ID_SHOW_HIDE_POINTS", "Show/Hide Points\nShow Points", kCheckable),

    // The bars and panels: View > Toolbars and the "Toolbars" pop-up menu.
    Command(kViewToolbar, "ID_VIEW_TOOLBAR", "Standard", kCheckable),
    Command(kViewStatusBar, "ID_VIEW_STATUS_BAR", "Status Bar", kCheckable),
    Command(kViewFileView, "ID_VIEW_FILE_VIEW", "File View", kCheckable),
    Command(kViewModelView, "ID_VIEW_MODEL_VIEW", "Show/Hide Project View\nShow/Hide Project View",
            kCheckable),
    Command(kViewVariableView, "ID_VIEW_VARIABLE_VIEW", "Variable View", kCheckable),
    Command(kViewXYPlot, "ID_VIEW_XY_PLOT", "XY Plot View", kCheckable),
    Command(kViewViewBar, "ID_VIEW_VIEW_BAR", "View", kCheckable),
    Command(kViewViewToolBar, "ID_VIEW_VIEW_TOOL_BAR", "View Tool", kCheckable),
    Command(kViewSimulationBar, "ID_VIEW_SIMULATION_BAR", "Simulation", kCheckable),
    Command(kViewMeshEditingBar, "ID_VIEW_MESH_EDITING_BAR", "Mesh Editing", kCheckable),
    Command(kViewImageEditingBar, "ID_VIEW_IMAGE_EDITING_BAR", "Image Editing", kCheckable),
    Command(kView3DPlotControlBar, "ID_VIEW_3D_PLOT_CONTROL_BAR", "3D Plot Control", kCheckable),

    // View toolbar: the display switches of the current plot layer and the scene.
    Command(kHistoryFileEditor, "ID_HISTORY_FILE_EDITOR", "History File Editor"),
    Command(kShowHideBankErosionHistory, "ID_SHOW_HIDE_BANK_EROSION_HISTORY",
            "Show/Hide Bank Erosion History", kCheckable),
    Command(kShowHideBCVectors, "ID_SHOW_HIDE_BC_VECTORS",
            "Show/Hide Boundary Condition Vectors\nShw/Hide Boundary Condition Vectors",
            kCheckable),
    Command(kShowHideMesh, "ID_SHOW_HIDE_MESH", "Show/Hide Mesh\nShow/Hide Mesh", kCheckable),
    Command(kShowHideVelocityField, "ID_SHOW_HIDE_VELOCITY_FIELD",
            "Show/Hide Velocity Field\nShow/Hide Velocity Field", kCheckable),
    Command(kShowUniformVelocityField, "ID_SHOW_UNIFORM_VELOCITY_FIELD",
            "Show Uniform Velocity Field\nShow Uniform Velocity Field", kCheckable),
    Command(kShowHideDryArea, "ID_SHOW_HIDE_DRY_AREA", "Show/Hide Dry Area\nShow/Hide Dry Area",
            kCheckable),
    Command(kShowHideContourLine, "ID_SHOW_HIDE_CONTOUR_LINE",
            "Show/Hide Contour Line\nShow/Hide Contour Line", kCheckable),
    Command(kShowContourLinesVariedColors, "ID_SHOW_CONTOUR_LINES_VARIED_COLORS",
            "Show Contour Lines with Varied Colors\nShow Contour Lines with Varied Colors.",
            kCheckable),
    Command(kAddContourLabel, "ID_ADD_CONTOUR_LABEL", "Add Contour Label", kCheckable),
    Command(kDeleteContourLabel, "ID_DELETE_CONTOUR_LABEL",
            "Delete Contour Label\nDelete Contour Label", kCheckable),
    Command(kShowHideColorShading, "ID_SHOW_HIDE_COLOR_SHADING",
            "Show/Hide Color Shading\nShow/Hide Color Shading", kCheckable),
    Command(kShowHideFloodedContour, "ID_SHOW_HIDE_FLOODED_CONTOUR",
            "Show/Hide Flooded Contour\nShow/Hide Flooded Contour", kCheckable),
    Command(kShowContourFloodAndLine, "ID_SHOW_CONTOUR_FLOOD_AND_LINE",
            "Show Contour with Flood + Line \n Show Contour with Flood + Lines", kCheckable),
    Command(kShowAnimatedVectorField, "ID_SHOW_ANIMATED_VECTOR_FIELD",
            "Show/Hide Animated Vector Field", kNotOffered),

    // Simulation menu and toolbar.
    Command(kSimulationWizard, "ID_SIMULATION_WIZARD", "Simulation Wizard"),
    Command(kRunProperties, "ID_RUN_PROPERTIES", "Case Properties\nCase Properties..."),
    Command(kRunSimulation, "ID_RUN_SIMULATION", "Run Simulation\nRun Simulation"),
    Command(kSetFlowParameters, "ID_SET_FLOW_PARAMETERS", "Set Flow Parameters"),
    Command(kSetSedimentParameters, "ID_SET_SEDIMENT_PARAMETERS", "Set Sediment Parameters"),
    // Opened from the project tree and the wizard only.
    Command(kSetWaterQualityParameters, "ID_SET_WATER_QUALITY_PARAMETERS",
            "Set Water Quality Parameters", kNotOffered),
    // Its state follows Select Node String's, check mark included.
    Command(kSetChemicalParameters, "ID_SET_CHEMICAL_PARAMETERS", "Set Chemical Parameters",
            kCheckable | kNotOffered),
    Command(kAddMonitorPoint, "ID_ADD_MONITOR_POINT", "Add Monitor Point", kCheckable),
    Command(kDeleteMonitorPoint, "ID_DELETE_MONITOR_POINT", "Delete Monitor Point", kCheckable),
    Command(kSaveMonitorPoints, "ID_SAVE_MONITOR_POINTS",
            "Save Monitor Points\nShow/Hide Monitor Points"),
    Command(kSelectNodeString, "ID_SELECT_NODE_STRING", "Select Inlet/Outlet Boundary", kCheckable),
    Command(kAddNodeString, "ID_ADD_NODE_STRING", "Add Inlet/Outlet Boundary", kCheckable),
    Command(kDeleteNodeString, "ID_DELETE_NODE_STRING", "Delete Inlet/Outlet Boundary", kCheckable),
    Command(kModifyNodeString, "ID_MODIFY_NODE_STRING", "Adjust Length of Inlet/Outlet Boundary",
            kCheckable),
    Command(kAddHydraulicStructure, "ID_ADD_HYDRAULIC_STRUCTURE",
            "Add Hydraulic Structure\nAdd Hydraulic structure", kCheckable),
    Command(kDeleteHydraulicStructure, "ID_DELETE_HYDRAULIC_STRUCTURE",
            "Delete Hydraulic Structure\nDelete Hydraulic structure", kCheckable),
    Command(kSelectHydraulicStructure, "ID_SELECT_HYDRAULIC_STRUCTURE",
            "Select hydraulic structure", kNotOffered),
    Command(kAddPointDischarge, "ID_ADD_POINT_DISCHARGE", "Add Point Discharge", kCheckable),
    Command(kDeletePointDischarge, "ID_DELETE_POINT_DISCHARGE", "Delete Point Discharge",
            kCheckable),
    Command(kSelectPointDischarge, "ID_SELECT_POINT_DISCHARGE", "Select Point Discharge",
            kCheckable),
    Command(kSetFlowIC, "ID_SET_FLOW_IC", "Set Flow Initial Conditions"),
    Command(kSetSedimentIC, "ID_SET_SEDIMENT_IC", "Set Sediment Initial Conditions"),
    Command(kDefineRectangularRegion, "ID_DEFINE_RECTANGULAR_REGION", "Define a Rectangle Area",
            kCheckable),
    Command(kSetValuesForWholeDomain, "ID_SET_VALUES_FOR_WHOLE_DOMAIN", "For Whole Domain"),
    Command(kInterpolateInI, "ID_INTERPOLATE_IN_I", "Interpolate in I Direction", kCheckable),
    Command(kInterpolateInJ, "ID_INTERPOLATE_IN_J", "Interpolate in J Direction", kCheckable),
    Command(kDefinePolygon, "ID_DEFINE_POLYGON", "Add Polygon", kCheckable),
    Command(kDeletePolygon, "ID_DELETE_POLYGON", "Delete Polygon", kCheckable),
    Command(kSelectPolygon, "ID_SELECT_POLYGON", "Select Polygon", kCheckable),
    Command(kUndoPolygonPoint, "ID_UNDO_POLYGON_POINT", "Undo Polygon Point"),
    Command(kSavePolygon, "ID_SAVE_POLYGON", "Save Polygon"),
    Command(kShowHidePolygon, "ID_SHOW_HIDE_POLYGON", "Show/Hide Polygon", kCheckable),

    // Mesh Editing toolbar.
    Command(kAddILine, "ID_ADD_I_LINE", "ADD I Line\nAdd I Line", kCheckable),
    Command(kDeleteILine, "ID_DELETE_I_LINE", "Delete I Line\nDelete I Line", kCheckable),
    Command(kAddJLine, "ID_ADD_J_LINE", "Add J Line\nAdd J Line", kCheckable),
    Command(kDeleteJLine, "ID_DELETE_J_LINE", "Delete J Line\nDelete J Line", kCheckable),
    Command(kVerticalDistribution, "ID_VERTICAL_DISTRIBUTION",
            "Vertical Distribution\n3D Vertical Distribution"),
    Command(kMoveNode, "ID_MOVE_NODE", "Move Node\nMove Node", kCheckable),
    Command(kMoveILine, "ID_MOVE_I_LINE", "Move I Line\nMove I Line", kCheckable),
    Command(kMoveJLine, "ID_MOVE_J_LINE", "Move J Line\nMove J Line", kCheckable),
    Command(kMoveKLine, "ID_MOVE_K_LINE", "Move K Line", kNotOffered),
    Command(kExtendMeshUpstream, "ID_EXTEND_MESH_UPSTREAM", "\nExtend Mesh Upstream"),
    Command(kExtendMeshDownstream, "ID_EXTEND_MESH_DOWNSTREAM", "\nExtend Mesh Downstream"),
    Command(kUndo, "ID_UNDO", "Undo\nUndo"),
    Command(kRestorePreviousUndo, "ID_RESTORE_PREVIOUS_UNDO",
            "Restore Previous Undo\nRestore Previous Undo"),
    Command(kSaveChangesToCurrentRun, "ID_SAVE_CHANGES_TO_CURRENT_RUN",
            "Save Changes to Current Run\nSave Changes to Current Run"),
    Command(kSaveChangesToANewRun, "ID_SAVE_CHANGES_TO_A_NEW_RUN",
            "Save Changes to a New Run\nSave Changes to a New Run"),
    Command(kGenerateRectangularMesh, "ID_GENERATE_RECTANGULAR_MESH", "\nGenerate Rectangular Mesh",
            kCheckable),

    // Image Editing toolbar: the geo-referenced background image.
    Command(kZoomInImage, "ID_ZOOM_IN_IMAGE", "Zoom In Image"),
    Command(kZoomOutImage, "ID_ZOOM_OUT_IMAGE", "Zoom Out Image"),
    Command(kRotateImageAnticlockwise, "ID_ROTATE_IMAGE_ANTICLOCKWISE", "Rotate Anti-clockwise"),
    Command(kRotateImageClockwise, "ID_ROTATE_IMAGE_CLOCKWISE", "Rotate Clockwise"),
    Command(kMoveImageLeft, "ID_MOVE_IMAGE_LEFT", "Move Left"),
    Command(kMoveImageRight, "ID_MOVE_IMAGE_RIGHT", "Move Right"),
    Command(kMoveImageUpward, "ID_MOVE_IMAGE_UPWARD", "Move Upward"),
    Command(kMoveImageDownward, "ID_MOVE_IMAGE_DOWNWARD", "Move Downward"),
    Command(kPanImage, "ID_PAN_IMAGE", "Pan Image", kCheckable),
    Command(kSelectReferencePoint, "ID_SELECT_REFERENCE_POINT", "Select Reference Point",
            kCheckable),
    Command(kTransformCoordinates, "ID_TRANSFORM_COORDINATES", "Transform Coordinates"),
    Command(kSetImageEditingProperties, "ID_SET_IMAGE_EDITING_PROPERTIES",
            "Set Editing Properties"),
    // Shares Select Reference Point's state, so it shows pressed in that tool.
    Command(kDeleteImage, "ID_DELETE_IMAGE", "Delete Image", kCheckable),

    // Visualization menu.
    Command(kVisualizationFlowIntermediateFile, "ID_VISUALIZATION_FLOW_INTERMEDIATE_FILE",
            "Flow Intermediate File", kCheckable),
    Command(kVisualizationFlowFinalFile, "ID_VISUALIZATION_FLOW_FINAL_FILE", "Flow Final File",
            kCheckable),
    Command(kVisualizationFlowHistoryFile, "ID_VISUALIZATION_FLOW_HISTORY_FILE",
            "Flow History File"),
    Command(kVisualizationFlowHistoryFileEditor, "ID_VISUALIZATION_FLOW_HISTORY_FILE_EDITOR",
            "Flow History File Editor"),
    Command(kVisualizationSedimentIntermediateFile, "ID_VISUALIZATION_SEDIMENT_INTERMEDIATE_FILE",
            "Load Sediment Intermediate Results\nLoad Sediment Intermediate Results", kCheckable),
    Command(kVisualizationSedimentFinalFile, "ID_VISUALIZATION_SEDIMENT_FINAL_FILE",
            "Sediment Final File", kCheckable),
    Command(kVisualizationSedimentHistoryFile, "ID_VISUALIZATION_SEDIMENT_HISTORY_FILE",
            "Sediment History File"),
    Command(kVisualizationSedimentHistoryFileEditor,
            "ID_VISUALIZATION_SEDIMENT_HISTORY_FILE_EDITOR", "Sediment History File Editor"),
    // Results the project tree opens by calling the handlers; no entry sends these ids.
    Command(kVisualization3DConcentrationHistoryFile,
            "ID_VISUALIZATION_3D_CONCENTRATION_HISTORY_FILE", "3D Concentration History File",
            kNotOffered),
    Command(kWaterQualityIntermediateFile, "ID_WATER_QUALITY_INTERMEDIATE_FILE",
            "Water Quality Intermediate File", kNotOffered),
    Command(kWaterQualityHistoryFile, "ID_WATER_QUALITY_HISTORY_FILE", "Water Quality History File",
            kNotOffered),
    Command(kWaterQualityHistoryFileEditor, "ID_WATER_QUALITY_HISTORY_FILE_EDITOR",
            "Water Quality History File Editor", kNotOffered),
    Command(kChemicalIntermediateFile, "ID_CHEMICAL_INTERMEDIATE_FILE",
            "Chemical Intermediate File", kNotOffered),
    Command(kChemicalHistoryFileEditor, "ID_CHEMICAL_HISTORY_FILE_EDITOR",
            "Chemical History File Editor", kNotOffered),
    Command(kChemicalHistoryFile, "ID_CHEMICAL_HISTORY_FILE", "Chemical History File", kNotOffered),
    Command(kExportFlowHistoryAsText, "ID_EXPORT_FLOW_HISTORY_AS_TEXT", "Export as Text File",
            kNotOffered),
    Command(kExportSedimentHistoryAsText, "ID_EXPORT_SEDIMENT_HISTORY_AS_TEXT",
            "Export as Text File", kNotOffered),
    Command(kExportBankErosionHistoryAsText, "ID_EXPORT_BANK_EROSION_HISTORY_AS_TEXT",
            "Export as Text File", kNotOffered),
    Command(kExportWaterQualityHistoryAsText, "ID_EXPORT_WATER_QUALITY_HISTORY_AS_TEXT",
            "Export as Text File", kNotOffered),
    Command(kExportChemicalHistoryAsText, "ID_EXPORT_CHEMICAL_HISTORY_AS_TEXT",
            "Export as Text File", kNotOffered),

    // The history playback dialog's toolbar.
    Command(kPlayFrame, "ID_PLAY_FRAME", "Play Frame"),
    Command(kNextFrame, "ID_NEXT_FRAME", "Next Frame"),
    Command(kLastFrame, "ID_LAST_FRAME", "Last Frame"),
    Command(kPreviousFrame, "ID_PREVIOUS_FRAME", "Previous Frame"),
    Command(kFirstFrame, "ID_FIRST_FRAME", "First Frame"),
    Command(kExtractFrameData, "ID_EXTRACT_FRAME_DATA", "Extract Frame Data"),
    Command(kExportImage, "ID_EXPORT_IMAGE", "Export Image"),
    Command(kCreateAVI, "ID_CREATE_AVI", "Create AVI"),

    // Data menu.
    Command(kDataProbe, "ID_DATA_PROBE", "Probe Data", kCheckable),
    Command(kDataExtractFromPolyline, "ID_DATA_EXTRACT_FROM_POLYLINE", "Extract from Polyline",
            kCheckable),
    Command(kDataTable, "ID_DATA_TABLE", "Tabular Data"),

    // The File View's pop-up menus: a case, a run, a shapefile layer.
    Command(kRunRefresh, "ID_RUN_REFRESH", "Refresh"),
    Command(kRunLoad, "ID_RUN_LOAD", "Load a Run\nLoad a Run"),
    Command(kRunNew, "ID_RUN_NEW", "Create a new Run\nCreate a new Run"),
    Command(kRunClone, "ID_RUN_CLONE", "Copy a Run\nCopy a Run"),
    Command(kRunDelete, "ID_RUN_DELETE", "Delete a Run\nDelete a Run"),
    Command(kRunCaseProperties, "ID_RUN_CASE_PROPERTIES", "Case Properties"),
    Command(kShapeAttributes, "ID_SHAPE_ATTRIBUTES", "Attributes"),
    Command(kShapeSettings, "ID_SHAPE_SETTINGS", "Settings"),

    // The cross-section bar under the XY Plot panel.
    Control(kDataTypeCombo, "ID_DATA_TYPE_COMBO", "Select datatype\nSelect Data Type", ComboBox),
    Control(kSelectICrossSection, "ID_SELECT_I_CROSS_SECTION",
            "Select I cross section\nSelect I Cross Section", RadioButton, "I ", kCheckable),
    Control(kSelectJCrossSection, "ID_SELECT_J_CROSS_SECTION",
            "Select j cross section\nSelect J Cross Section", RadioButton, "J ", kCheckable),
    Control(kSelectKCrossSection, "ID_SELECT_K_CROSS_SECTION",
            "Select k cross section\nSelect K Cross Section", RadioButton, "MCS", kCheckable),
    Control(kSectionSlider, "ID_SECTION_SLIDER", "Select Cross Section\nSelect Cross Section",
            Slider),
    Control(kSectionNumber, "ID_SECTION_NUMBER", "Section Number", ReadOnlyField),
    Command(kAddACrossSection, "ID_ADD_A_CROSS_SECTION",
            "Add a cross section\nAdd a Cross Section"),
    Command(kDeleteACrossSection, "ID_DELETE_A_CROSS_SECTION",
            "Delete a cross section\nDelete a Cross Section"),
    Command(kSwitchXAxisToDistance, "ID_SWITCH_X_AXIS_TO_DISTANCE",
            "\nSwitch X axis from I/J number to distance", kCheckable),

    // The 3D Plot Control bar: working planes of the 3D model.
    Control(kPlaneCombo, "ID_PLANE_COMBO", "Plane", ComboBox),
    Control(kPlaneIJ, "ID_PLANE_IJ", "IJ Plane", RadioButton, "IJ ", kCheckable),
    Control(kPlaneKI, "ID_PLANE_KI", "KI Plane", RadioButton, "KI ", kCheckable),
    Control(kPlaneJK, "ID_PLANE_JK", "JK Plane", RadioButton, "JK ", kCheckable),
    Control(kPlaneSlider, "ID_PLANE_SLIDER", "Plane Number", Slider),
    Control(kPlaneNumber, "ID_PLANE_NUMBER", "Plane Number", ReadOnlyField),
    // The plane's variable, written by the view; its text change is nobody's command.
    Control(kPlaneName, "ID_PLANE_NAME", "Plane Variable", ReadOnlyField, {}, kNoHandler),
    Command(kAddAPlane, "ID_ADD_A_PLANE", "Add a Plane"),
    Command(kDeleteAPlane, "ID_DELETE_A_PLANE", "Delete a Plane"),

    // Mouse tools that nothing offers: the shape toolbar, which is never created, and the
    // sand bags.
    Command(kPointSelector, "ID_POINT_SELECTOR", "Point Selector", kCheckable | kNotOffered),
    Command(kLineSelector, "ID_LINE_SELECTOR", "Line Selector", kCheckable | kNotOffered),
    Command(kPolygonSelector, "ID_POLYGON_SELECTOR", "Polygon Selector", kCheckable | kNotOffered),
    Command(kSelector, "ID_SELECTOR", "Selector", kCheckable | kNotOffered),
    Command(kAddASimpleShape, "ID_ADD_A_SIMPLE_SHAPE", "Add a Simple Shape",
            kCheckable | kNotOffered),
    Command(kDeleteAShape, "ID_DELETE_A_SHAPE", "Delete a Shape", kNotOffered),
    Command(kAddSandBag, "ID_ADD_SAND_BAG", "Add Sand Bag", kCheckable | kNotOffered),
    Command(kDeleteSandBag, "ID_DELETE_SAND_BAG", "Delete Sand Bag", kCheckable | kNotOffered),
    Command(kSelectSandBag, "ID_SELECT_SAND_BAG", "Select Sand Bag", kCheckable | kNotOffered),

    // Handlers the view keeps although nothing offers their commands.
    Command(kImportChemicalProperties, "ID_IMPORT_CHEMICAL_PROPERTIES",
            "Import Chemical properties", kNotOffered),
    Command(kShowHideSandBags, "ID_SHOW_HIDE_SAND_BAGS", "Show/Hide Sand Bags", kNotOffered),
    Command(kCreateSandbagInventory, "ID_CREATE_SANDBAG_INVENTORY",
            "Create/Check out Sandbag Inventory", kNotOffered),
};

// An ordinary menu line; its item list stays empty. The text is the menu's own wording and is not
// taken from the command row, so the two may differ: kAddNodeString reads "Add Node String" in the
// menu and "Add Inlet/Outlet Boundary" as its prompt. In Windows menu texts & marks the access key
// and a tab sets off the shortcut.
constexpr MenuItem Entry(CommandId id, std::string_view text) {
  return {MenuItemKind::Command, id, text, {}};
}
// The item holds a span and no copy of the entries, so the array it is given must have static
// storage and be declared earlier, which is why nested menus are written before the menus that
// contain them. The id is 0 because a submenu title sends no command.
constexpr MenuItem SubMenu(std::string_view title, std::span<const MenuItem> items) {
  return {MenuItemKind::SubMenu, 0, title, items};
}
// A slot for a recently used file. The text is the same placeholder in all four slots, and the ids
// tell them apart. The separate kind lets a reader of the table treat these slots differently from
// fixed entries, while CollectPaths handles them like any command.
constexpr MenuItem RecentFile(CommandId id) {
  return {MenuItemKind::RecentFile, id, "Recent File", {}};
}
// A default-constructed MenuItem, so the menus rely on Separator being the default kind. Changing
// that default in the struct would turn each divider below into something else without an error
// here.
constexpr MenuItem kSeparator{};

// Terrain first: a new model starts from survey data; the map layers come after.
constexpr MenuItem kImportMenu[] = {
    Entry(kFileImportScatterPoints, "Scatter Points (*.mesh_xyz)"),
    Entry(kFileImportMeasuredCrossSections, "Measured Cross Sections (*.mesh_mcs)"),
    Entry(kFileImportDEM, "Digital Elevation Model (ASCII ) (*.asc)"),
    kSeparator,
    Entry(kFileImportBitmapImage, "Bitmap Image (*.bmp)"),
    Entry(kFileImportShapeFile, "Shape File (*.shp)"),
};

// A submenu of a single entry. It remains an array because SubMenu takes a span, and a further
// export format is added as one more line.
constexpr MenuItem kExportAsMenu[] = {
    Entry(kFileExportAsBitmap, "Bitmap (*.bmp)"),
};

// New Project has no entry: Ctrl+N alone reaches it.
constexpr MenuItem kFileMenu[] = {
    Entry(kFileOpen, "&Open Geometry File...\tCtrl+O"),
    Entry(kFileOpenProjectFile, "Open Project File..."),
    Entry(kFileSaveProjectFile, "&Save Project File\tCtrl+S"),
    Entry(kFileSaveAsGeometryFile, "Save as Geometry File"),
    kSeparator,
    SubMenu("Import", kImportMenu),
    SubMenu("Export As", kExportAsMenu),
    kSeparator,
    Entry(kFilePrint, "Print...\tCtrl+P"),
    Entry(kFilePrintPreview, "Print Preview"),
    Entry(kFilePrintSetup, "P&rint Setup..."),
    kSeparator,
    RecentFile(kFileMRUFile1),
    RecentFile(kFileMRUFile2),
    RecentFile(kFileMRUFile3),
    RecentFile(kFileMRUFile4),
    kSeparator,
    Entry(kAppExit, "E&xit"),
};

// The "Toolbars" pop-up menu; View > Toolbars holds the same entries but the last, since the
// 3D Plot Control bar comes and goes with the 3D model.
constexpr MenuItem kToolbarsPopup[] = {
    Entry(kViewFileView, "File View"),    Entry(kViewImageEditingBar, "Image Editing"),
    Entry(kViewToolbar, "Standard"),      Entry(kViewMeshEditingBar, "Mesh Editing"),
    Entry(kViewModelView, "Model View"),  Entry(kViewSimulationBar, "Simulation"),
    Entry(kViewStatusBar, "Status Bar"),  Entry(kViewVariableView, "Variable View"),
    Entry(kViewViewToolBar, "View Tool"), Entry(kViewViewBar, "View"),
    Entry(kViewXYPlot, "XY Plot View"),   Entry(kView3DPlotControlBar, "3D Plot Control"),
};
// Takes the first 11 of the 12 pop-up entries, which leaves out kView3DPlotControlBar. That entry
// must therefore stay last: a new bar goes in before it, or the menu would lose the new bar and
// show 3D Plot Control. Since this is a view of the same array, an edit to the pop-up reaches the
// View menu as well.
constexpr std::span<const MenuItem> kToolbarsMenu =
    std::span(kToolbarsPopup).first(std::size(kToolbarsPopup) - 1);

// The groups follow the View Tool toolbar, so a command sits among the same neighbours in both.
constexpr MenuItem kViewMenu[] = {
    SubMenu("Toolbars", kToolbarsMenu),
    kSeparator,
    Entry(kViewSelect, "Select"),
    kSeparator,
    Entry(kViewZoom, "&Zoom"),
    Entry(kViewIncreasinglyZoomIn, "Increasingly Zoom In"),
    Entry(kViewIncreasinglyZoomOut, "Increasingly Zoom Out"),
    Entry(kViewPan, "Pan"),
    Entry(kViewZoomToFullSize, "Zoom to Full Size"),
    kSeparator,
    Entry(kView2D, "View 2D"),
    Entry(kView3D, "View 3D"),
    kSeparator,
    Entry(kViewRotate, "Rotate"),
    Entry(kViewIncreaseZScale, "Increase Scale in Z Direction"),
    Entry(kViewDecreaseZScale, "Decrease Scale in Z Direction"),
    Entry(kViewLightEffect, "Light Effect"),
    Entry(kView3DFrame, "3D Frame"),
    Entry(kViewTextureEffect, "Texture Effect"),
    kSeparator,
    Entry(kViewOptions, "Options..."),
};

// The entries run in the same order as the buttons from kSetFlowIC to kSavePolygon in
// kSimulationBar. The bar has one more after them, kShowHidePolygon, which has no menu entry.
constexpr MenuItem kInitialConditionsMenu[] = {
    Entry(kSetFlowIC, "Set Flow I.C."),
    Entry(kSetSedimentIC, "Set Sediment I.C."),
    kSeparator,
    Entry(kDefineRectangularRegion, "Define a Rectangular Region"),
    Entry(kSetValuesForWholeDomain, "For Whole Domain"),
    Entry(kInterpolateInI, "Interpolate in I Direction"),
    Entry(kInterpolateInJ, "Interpolate in J Direction"),
    kSeparator,
    Entry(kDefinePolygon, "Define a Polygon"),
    Entry(kDeletePolygon, "Delete a Polygon"),
    Entry(kSelectPolygon, "Select a Polygon"),
    Entry(kUndoPolygonPoint, "Undo a Polygon Point"),
    Entry(kSavePolygon, "Save a Polygon..."),
};

// The same four commands have buttons in kSimulationBar, though there kSelectNodeString comes
// before kAddNodeString. The order in one place does not bind the other, as both refer to commands
// by id.
constexpr MenuItem kBoundaryConditionsMenu[] = {
    Entry(kAddNodeString, "Add Node String"),
    Entry(kSelectNodeString, "Select Node string"),
    Entry(kDeleteNodeString, "Delete Node String"),
    Entry(kModifyNodeString, "Modify Node String"),
};

// Placed as a submenu of Simulation. The first two entries are mouse tools with a check mark in
// their rows; saving is a one-shot command and has none.
constexpr MenuItem kMonitorPointsMenu[] = {
    Entry(kAddMonitorPoint, "Add Monitor Point"),
    Entry(kDeleteMonitorPoint, "Delete Monitor Point"),
    Entry(kSaveMonitorPoints, "Save Monitor Points"),
};

// In the order a case is prepared: initial conditions, parameters, boundaries, then the run.
constexpr MenuItem kSimulationMenu[] = {
    Entry(kSimulationWizard, "Wizard..."),
    kSeparator,
    SubMenu("Set Initial Conditions", kInitialConditionsMenu),
    Entry(kSetFlowParameters, "Set Flow Parameters..."),
    Entry(kSetSedimentParameters, "Set Sediment Parameters..."),
    SubMenu("Set Boundary Conditions", kBoundaryConditionsMenu),
    SubMenu("Edit Monitor Points", kMonitorPointsMenu),
    kSeparator,
    Entry(kRunSimulation, "Run Simulation..."),
    Entry(kRunProperties, "Run Properties..."),
};

// The last entry is the same command as View > Toolbars > XY Plot View under another text. A
// command may stand in several menus: MenuPaths(kViewXYPlot) returns "&View > Toolbars > XY Plot
// View" first and "Visualization > 2D XY Plot" second.
constexpr MenuItem kVisualizationMenu[] = {
    Entry(kVisualizationFlowIntermediateFile, "Flow Intermediate File"),
    Entry(kVisualizationFlowFinalFile, "Flow Final File ..."),
    Entry(kVisualizationFlowHistoryFile, "Flow History File"),
    Entry(kVisualizationFlowHistoryFileEditor, "Flow History File Editor ..."),
    kSeparator,
    Entry(kVisualizationSedimentIntermediateFile, "Sediment Intermediate File"),
    Entry(kVisualizationSedimentFinalFile, "Sediment Final File ..."),
    Entry(kVisualizationSedimentHistoryFile, "Sediment History File"),
    Entry(kVisualizationSedimentHistoryFileEditor, "Sediment History File Editor ..."),
    kSeparator,
    Entry(kViewXYPlot, "2D XY Plot"),
};

// kDataProbe and kDataTable also have buttons in kViewBar, while kDataExtractFromPolyline is
// reached through this menu alone among the tables here.
constexpr MenuItem kDataMenu[] = {
    Entry(kDataProbe, "Probe..."),
    Entry(kDataExtractFromPolyline, "Extract from Polyline..."),
    Entry(kDataTable, "Table..."),
};

constexpr MenuItem kHelpMenu[] = {
    Entry(kAppAbout, "&About QOVA_GUI..."),
};

// The menu bar from left to right, which is also the order in which MenuPaths lists its results.
// The titles keep their & marks, and these marks show up unchanged in the paths.
constexpr TopMenu kMainMenu[] = {
    {"&File", kFileMenu},
    {"&View", kViewMenu},
    {"Simulation", kSimulationMenu},
    {"Visualization", kVisualizationMenu},
    {"Data", kDataMenu},
    {"&Help", kHelpMenu},
};

// Nine items, three of them separators, so PopupMenuIds returns nine numbers for this menu. The
// commands here are separate from similar ones in the main menu: Properties sends
// kRunCaseProperties, not the kRunProperties of the Simulation menu.
constexpr MenuItem kCasePopup[] = {
    Entry(kRunRefresh, "Refresh"),
    kSeparator,
    Entry(kRunLoad, "Load"),
    kSeparator,
    Entry(kRunNew, "New..."),
    Entry(kRunClone, "Clone..."),
    Entry(kRunDelete, "Delete"),
    kSeparator,
    Entry(kRunCaseProperties, "Properties..."),
};
// Shares kRunDelete with the case menu, so a handler for that id can be reached from either
// pop-up.
constexpr MenuItem kRunPopup[] = {Entry(kRunDelete, "Delete")};
constexpr MenuItem kShapePopup[] = {Entry(kShapeAttributes, "Attributes..."),
                                    Entry(kShapeSettings, "Settings...")};

// Ties each resource number to its title and entries. The first two share the title "Run", so a
// menu has to be identified by its resource and not by its title. The qualification on
// kToolbarsMenu is required: the bare name in this namespace means the span used for View >
// Toolbars, not the resource number.
constexpr PopupMenu kPopupMenus[] = {
    {CommandCatalogue::kCaseMenu, "Run", kCasePopup},
    {CommandCatalogue::kRunMenu, "Run", kRunPopup},
    {CommandCatalogue::kShapeMenu, "Shape", kShapePopup},
    {CommandCatalogue::kToolbarsMenu, "Toolbars", kToolbarsPopup},
};

// A button that sends the command with this id; its texts come from the command's row in
// kCommands.
constexpr ToolbarItem Button(CommandId id) { return {ToolbarItemKind::Button, id}; }
// A place taken by a control. Each id used with Widget has a row built by Control, which supplies
// the kind of control to create, so a new widget needs both.
constexpr ToolbarItem Widget(CommandId id) { return {ToolbarItemKind::Control, id}; }
// A button of the resource that lies under a control and only adds width. It has an id but no row
// in kCommands.
constexpr ToolbarItem Covered(CommandId id) { return {ToolbarItemKind::Covered, id}; }
// A button that can be seen but has no command behind it. It differs from Covered only in its
// kind, so code that tells the two apart must look at the kind, not at the id.
constexpr ToolbarItem Spare(CommandId id) { return {ToolbarItemKind::Spare, id}; }
// A default-constructed ToolbarItem stands for a divider, so the layouts rely on the struct's
// default kind. Dividers are items like the others and take up a position in the bar.
constexpr ToolbarItem kBar{};

// Positions count from 0 and include the dividers: kFileOpen is at 0, kFileSaveProjectFile at 1,
// kFilePrint at 3 and kAppAbout at 5. ToolbarPlaces reports these numbers, so inserting or
// removing a divider shifts what comes after it.
constexpr ToolbarItem kMainBar[] = {
    Button(kFileOpen), Button(kFileSaveProjectFile), kBar, Button(kFilePrint), kBar,
    Button(kAppAbout),
};

// Mixes panel switches, data commands and display switches. Several, such as kViewModelView,
// kViewXYPlot and kDataTable, have menu entries too, while the display switches from
// kShowHideBankErosionHistory onwards appear in this bar alone.
constexpr ToolbarItem kViewBar[] = {
    Button(kViewModelView),
    Button(kViewVariableView),
    kBar,
    Button(kViewXYPlot),
    Button(kDataTable),
    Button(kHistoryFileEditor),
    kBar,
    Button(kDataProbe),
    kBar,
    Button(kShowHideBankErosionHistory),
    Button(kShowHideBCVectors),
    Button(kShowHideMesh),
    kBar,
    Button(kShowHideVelocityField),
    Button(kShowUniformVelocityField),
    kBar,
    Button(kShowHideDryArea),
    Button(kShowHideContourLine),
    Button(kShowContourLinesVariedColors),
    Button(kAddContourLabel),
    Button(kDeleteContourLabel),
    Button(kShowHideColorShading),
    Button(kShowHideFloodedContour),
    Button(kShowContourFloodAndLine),
};

// Shares its zoom group and its 3D effects group with kViewMenu, so moving a button there calls
// for the same move in the menu. Buttons such as kMeasureDistance, kShowHideLegend and kAddText
// have no menu entry, and MenuPaths returns an empty list for them.
constexpr ToolbarItem kViewToolBar[] = {
    Button(kViewSelect),
    kBar,
    Button(kView3D),
    kBar,
    Button(kMeasureDistance),
    Button(kViewZoom),
    Button(kViewIncreasinglyZoomIn),
    Button(kViewIncreasinglyZoomOut),
    Button(kViewPan),
    Button(kViewZoomToFullSize),
    kBar,
    Button(kShowHideLegend),
    Button(kShowHideTitle),
    Button(kShowHideSimulationTime),
    Button(kShowHideXYZAxis),
    Button(kAddText),
    kBar,
    Button(kViewRotate),
    Button(kViewIncreaseZScale),
    Button(kViewDecreaseZScale),
    Button(kViewLightEffect),
    Button(kView3DFrame),
    Button(kViewTextureEffect),
    kBar,
    Button(kViewOptions),
    Button(kShowHideImage),
    Button(kShowHidePoints),
};

// None of these commands has an entry in a menu or pop-up menu here, so taking a button away
// leaves its command without a place in the interface while its row still says offered. kMoveKLine
// has no button beside kMoveILine and kMoveJLine, which agrees with the kNotOffered in its row.
constexpr ToolbarItem kMeshEditingBar[] = {
    Button(kAddILine),
    Button(kDeleteILine),
    Button(kAddJLine),
    Button(kDeleteJLine),
    Button(kVerticalDistribution),
    Button(kMoveNode),
    Button(kMoveILine),
    Button(kMoveJLine),
    kBar,
    Button(kExtendMeshUpstream),
    Button(kExtendMeshDownstream),
    kBar,
    Button(kUndo),
    Button(kRestorePreviousUndo),
    Button(kSaveChangesToCurrentRun),
    Button(kSaveChangesToANewRun),
    kBar,
    Button(kGenerateRectangularMesh),
};

// Covers more than the Simulation menu: the hydraulic structure and point discharge tools have
// buttons here and no menu entries. kSelectHydraulicStructure is left out and marked kNotOffered,
// whereas its counterpart kSelectPointDischarge has a button.
constexpr ToolbarItem kSimulationBar[] = {
    Button(kSimulationWizard),
    Button(kRunProperties),
    Button(kRunSimulation),
    kBar,
    Button(kSetFlowParameters),
    Button(kSetSedimentParameters),
    kBar,
    Button(kAddMonitorPoint),
    Button(kDeleteMonitorPoint),
    Button(kSaveMonitorPoints),
    kBar,
    Button(kSelectNodeString),
    Button(kAddNodeString),
    Button(kDeleteNodeString),
    Button(kModifyNodeString),
    kBar,
    Button(kAddHydraulicStructure),
    Button(kDeleteHydraulicStructure),
    kBar,
    Button(kAddPointDischarge),
    Button(kDeletePointDischarge),
    Button(kSelectPointDischarge),
    kBar,
    Button(kSetFlowIC),
    Button(kSetSedimentIC),
    Button(kDefineRectangularRegion),
    Button(kSetValuesForWholeDomain),
    Button(kInterpolateInI),
    Button(kInterpolateInJ),
    Button(kDefinePolygon),
    Button(kDeletePolygon),
    Button(kSelectPolygon),
    Button(kUndoPolygonPoint),
    Button(kSavePolygon),
    Button(kShowHidePolygon),
};

// Works on the background image only, with its own zoom and pan commands: kZoomInImage and
// kPanImage are different ids from the view's kViewZoom and kViewPan. The menus hold no entry for
// any of these.
constexpr ToolbarItem kImageEditingBar[] = {
    Button(kZoomInImage),
    Button(kZoomOutImage),
    Button(kRotateImageAnticlockwise),
    Button(kRotateImageClockwise),
    Button(kMoveImageLeft),
    Button(kMoveImageRight),
    Button(kMoveImageUpward),
    Button(kMoveImageDownward),
    Button(kPanImage),
    kBar,
    Button(kSelectReferencePoint),
    Button(kTransformCoordinates),
    Button(kSetImageEditingProperties),
    Button(kDeleteImage),
};

// The controls stand over the leading buttons of the resource, which only give the bar its
// width; the spare buttons after them are visible but have no command.
constexpr ToolbarItem kCrossSectionBar[] = {
    Widget(kDataTypeCombo),       Covered(kButton32883),        Widget(kSelectICrossSection),
    Widget(kSelectJCrossSection), Widget(kSelectKCrossSection), Widget(kSectionSlider),
    Widget(kSectionNumber),       Covered(kButton32862),        Covered(kButton32863),
    Covered(kButton32864),        Covered(kButton32865),        Covered(kButton32866),
    Covered(kButton32867),        Covered(kButton32868),        Covered(kButton32869),
    Covered(kButton32870),        Covered(kButton32871),        Covered(kButton32872),
    Covered(kButton32873),        Covered(kButton32874),        Covered(kButton32875),
    Covered(kButton32876),        Covered(kButton32877),        Spare(kButton32878),
    Button(kAddACrossSection),    Button(kDeleteACrossSection), Button(kSwitchXAxisToDistance),
    Spare(kButton32880),          Spare(kButton32881),          Spare(kButton32882),
};

// Laid out like the cross-section bar, with controls over covered buttons. kButton32863 fills the
// sixteen positions from 12 to 27 and also occurs in the cross-section bar, so an id does not
// identify a single item; use the position for that. The two real buttons come after the divider,
// at 29 and 30.
constexpr ToolbarItem kPlotControlBar[] = {
    Widget(kPlaneCombo),
    Covered(kButton32883),
    Widget(kPlaneIJ),
    Widget(kPlaneKI),
    Widget(kPlaneJK),
    Widget(kPlaneSlider),
    Widget(kPlaneNumber),
    Widget(kPlaneName),
    Covered(kButton32864),
    Covered(kButton32865),
    Covered(kButton32866),
    Covered(kButton32867),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    Covered(kButton32863),
    kBar,
    Button(kAddAPlane),
    Button(kDeleteAPlane),
};

// The first five buttons step through frames, and the three after the divider export what is
// shown. The order is that of the toolbar, so kLastFrame at position 2 comes before kPreviousFrame
// at 3.
constexpr ToolbarItem kPlaybackBar[] = {
    Button(kPlayFrame),        Button(kNextFrame),   Button(kLastFrame),
    Button(kPreviousFrame),    Button(kFirstFrame),  kBar,
    Button(kExtractFrameData), Button(kExportImage), Button(kCreateAVI),
};

using namespace CommandCatalogue;

// Each row gives the toolbar's resource, the id of the frame bar that holds it, its title and its
// items. The playback bar has 0 as its frame bar because it belongs to a dialog and not to the
// frame. The row order decides the order of the results of ToolbarPlaces.
constexpr ToolbarLayout kToolbars[] = {
    {kMainToolbar, FrameBars::kStandard, "Standard", kMainBar},
    {kViewBarToolbar, FrameBars::kView, "View", kViewBar},
    {kViewToolToolbar, FrameBars::kViewTool, "View Tool", kViewToolBar},
    {kSimulationToolbar, FrameBars::kSimulation, "Simulation", kSimulationBar},
    {kMeshEditingToolbar, FrameBars::kMeshEditing, "Mesh Editing", kMeshEditingBar},
    {kImageEditingToolbar, FrameBars::kImageEditing, "Image Editing", kImageEditingBar},
    {kCrossSectionToolbar, FrameBars::kCrossSection, "", kCrossSectionBar},
    {kPlotControlToolbar, FrameBars::kPlotControl, "3D Plot Control", kPlotControlBar},
    {kPlaybackToolbar, 0, "", kPlaybackBar},
};

// Walks a menu depth first and appends the path of each entry that sends the id, so the results
// follow the order on screen. It only adds to paths, which lets the recursion and the loop over
// the top menus share one vector. An entry reached through two submenus would be listed twice,
// once per path.
void CollectPaths(std::span<const MenuItem> items, const std::string& prefix, int id,
                  std::vector<std::string>& paths) {
  for (const MenuItem& item : items) {
    // For the bitmap import the prefix grows from "&File" to "&File > Import" and then to "&File >
    // Import > Bitmap Image (*.bmp)". The text is taken as written, with its & and with the tab
    // and shortcut where there are any. The explicit std::string is needed because a string cannot
    // be joined to a string_view with +.
    const std::string path = prefix + " > " + std::string(item.text);
    // The kind is tested before the id, so a submenu is always entered and never reported itself.
    // Separators are excluded by kind as well; otherwise a search for 0 could match items that
    // send nothing.
    if (item.kind == MenuItemKind::SubMenu)
      CollectPaths(item.items, path, id, paths);
    else if (item.kind != MenuItemKind::Separator && item.id == id)
      paths.push_back(path);
  }
}

}  // namespace

namespace CommandCatalogue {

// Gives the rows in table order, including commands that are not offered or have no handler; a
// caller that wants only the visible ones has to check the fields.
std::span<const CommandInfo> Commands() { return kCommands; }

// Returns the row for an id, or nullptr if there is none, which is the normal answer for an
// ordinary number that is not a command. The pointer leads into kCommands and stays valid for the
// whole run, so callers may keep it and must not delete it.
const CommandInfo* Find(int id) {
  // A function-local static: the lambda runs once, on the first call, and C++ makes that safe even
  // when threads call at the same time. Later calls only read the index.
  static const std::vector<const CommandInfo*> byId = [] {
    std::vector<const CommandInfo*> sorted;
    // The loop variable has to be a reference. With a copy, the stored addresses would point at a
    // local object that is gone after each step, not at the rows of the table.
    for (const CommandInfo& info : kCommands) sorted.push_back(&info);
    // Sorts by id, the same key that the search below compares. If one of the two is changed
    // without the other, the binary search no longer works and would miss rows that exist.
    std::sort(sorted.begin(), sorted.end(),
              [](const CommandInfo* a, const CommandInfo* b) { return a->id < b->id; });
    return sorted;
  }();
  // The comparison takes a row pointer and a plain int, so no dummy CommandInfo has to be built
  // for the key. The result is the first row whose id is not less than the one sought.
  const auto found =
      std::lower_bound(byId.begin(), byId.end(), id,
                       [](const CommandInfo* info, int key) { return info->id < key; });
  // That first row need not be a match. In an index with ids 10, 20 and 30, a search for 25 stops
  // at 30 and the equality test turns it into nullptr; a search for 40 ends at end(), which must
  // be tested first since it cannot be dereferenced.
  return found != byId.end() && (*found)->id == id ? *found : nullptr;
}

// Gives the top menus only; a caller reaches nested menus by following the items span of each
// SubMenu entry.
std::span<const TopMenu> MainMenu() { return kMainMenu; }

// Lists every place of a command in the main menu, starting with the title of the top menu. An
// empty result means the command is not in that menu, not that it is unknown: kRunDelete gives no
// path although two pop-up menus hold it, because those are not searched.
std::vector<std::string> MenuPaths(int id) {
  std::vector<std::string> paths;
  for (const TopMenu& menu : kMainMenu)
    CollectPaths(menu.items, std::string(menu.title), id, paths);
  return paths;
}

// Gives all the layouts, the playback dialog's included. A caller that deals with the frame's bars
// alone can tell that one by its frame bar id of 0.
std::span<const ToolbarLayout> Toolbars() { return kToolbars; }

// Searches by the toolbar's resource, not by the id of its frame bar, and returns nullptr if none
// matches. A linear search is enough for nine rows. The address returned is that of the table row
// itself, which again depends on looping by reference.
const ToolbarLayout* FindToolbar(int resource) {
  for (const ToolbarLayout& toolbar : kToolbars)
    if (toolbar.resource == resource) return &toolbar;
  return nullptr;
}

// Lists each toolbar and position where an id occurs, in the order of kToolbars and then from left
// to right. The kind is not looked at, so covered and spare buttons are found just like real ones:
// kButton32863 is reported at position 8 of the cross-section bar and again for its places in the
// plot control bar.
std::vector<ToolbarPlace> ToolbarPlaces(int id) {
  std::vector<ToolbarPlace> places;
  // Zero stands for no command, as in the submenu items, so the search ends before it can match an
  // item that has no id of its own.
  if (id == 0) return places;
  for (const ToolbarLayout& toolbar : kToolbars)
    for (std::size_t position = 0; position < toolbar.items.size(); ++position)
      if (toolbar.items[position].id == id)
        places.push_back({toolbar.resource, static_cast<int>(position)});
  return places;
}

// Gives the context menus, which are kept apart from the main menu and are not covered by
// MenuPaths.
std::span<const PopupMenu> PopupMenus() { return kPopupMenus; }

// Looks a pop-up menu up by resource, for example CommandCatalogue::kShapeMenu, and returns
// nullptr for a number that is not in the table, so the result has to be tested before use.
const PopupMenu* FindPopupMenu(int resource) {
  for (const PopupMenu& menu : kPopupMenus)
    if (menu.resource == resource) return &menu;
  return nullptr;
}

// Returns one number per item, separators included, so an index in the result is also the position
// in the menu. Only the top level is read, which is enough as none of the pop-up menus has a
// submenu. An unknown resource gives an empty list and no error; a known one is never empty, as
// each table has at least one entry.
std::vector<int> PopupMenuIds(int resource) {
  std::vector<int> ids;
  if (const PopupMenu* menu = FindPopupMenu(resource))
    for (const MenuItem& item : menu->items) ids.push_back(item.id);
  return ids;
}

}  // namespace CommandCatalogue
