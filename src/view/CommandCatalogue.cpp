#include "view/CommandCatalogue.h"

#include <algorithm>

namespace {

enum CommandFlag : unsigned {
  kCheckable = 1u << 0,
  kNotOffered = 1u << 1,
  kNoHandler = 1u << 2,
};

// `texts` is written as a string-table entry: the status prompt, a line feed, the tooltip. A
// text without a line feed is the command's name, and serves as both.
constexpr CommandInfo Command(int id, std::string_view name, std::string_view texts,
                              unsigned flags = 0, std::string_view shortcut = {}) {
  CommandInfo info;
  info.id = id;
  info.name = name;
  const auto feed = texts.find('\n');
  info.status = texts.substr(0, feed);
  info.tooltip = feed == std::string_view::npos ? texts : texts.substr(feed + 1);
  info.shortcut = shortcut;
  info.checkable = (flags & kCheckable) != 0;
  info.offered = (flags & kNotOffered) == 0;
  info.noHandler = (flags & kNoHandler) != 0;
  return info;
}

constexpr CommandInfo Control(int id, std::string_view name, std::string_view texts,
                              ControlKind kind, std::string_view caption = {}, unsigned flags = 0) {
  CommandInfo info = Command(id, name, texts, flags);
  info.control = kind;
  info.caption = caption;
  return info;
}

using enum ControlKind;

constexpr CommandInfo kCommands[] = {
    // File menu, main toolbar and the accelerators of the frame.
    Command(57600, "ID_FILE_NEW", "Create a new document\nNew", 0, "Ctrl+N"),
    Command(57601, "ID_FILE_OPEN", "Open Geometry File", 0, "Ctrl+O"),
    Command(33011, "ID_FILE_OPEN_PROJECT_FILE", "\nOpen Project File."),
    Command(57603, "ID_FILE_SAVE_PROJECT_FILE", "Save Project\nSave Project File", 0, "Ctrl+S"),
    Command(33010, "ID_FILE_SAVE_AS_GEOMETRY_FILE", "\nSave as Geometry File"),
    Command(32930, "ID_FILE_IMPORT_SCATTER_POINTS", "Scatter Points (*.mesh_xyz)"),
    Command(33107, "ID_FILE_IMPORT_MEASURED_CROSS_SECTIONS",
            "Measured Cross Sections (*.mesh_mcs)"),
    Command(33063, "ID_FILE_IMPORT_DEM", "Digital Elevation Model (ASCII ) (*.asc)"),
    Command(32927, "ID_FILE_IMPORT_BITMAP_IMAGE", "Bitmap Image (*.bmp)"),
    Command(33022, "ID_FILE_IMPORT_SHAPE_FILE", "Shape File (*.shp)"),
    Command(32851, "ID_FILE_EXPORT_AS_BITMAP", "Bitmap (*.bmp)"),
    Command(57607, "ID_FILE_PRINT", "Print", 0, "Ctrl+P"),
    Command(57609, "ID_FILE_PRINT_PREVIEW", "Print Preview"),
    Command(57606, "ID_FILE_PRINT_SETUP", "Print Setup"),
    Command(57616, "ID_FILE_MRU_FILE1", "Recent File"),
    Command(57617, "ID_FILE_MRU_FILE2", "Recent File"),
    Command(57618, "ID_FILE_MRU_FILE3", "Recent File"),
    Command(57619, "ID_FILE_MRU_FILE4", "Recent File"),
    Command(57665, "ID_APP_EXIT", "Exit"),
    Command(57680, "ID_NEXT_PANE", "Next Pane", 0, "F6"),
    Command(57681, "ID_PREV_PANE", "Previous Pane", 0, "Shift+F6"),
    Command(57664, "ID_APP_ABOUT", "About"),

    // View menu and the View Tool toolbar.
    Command(32850, "ID_VIEW_SELECT", "Select\nSelect", kCheckable),
    Command(32771, "ID_VIEW_ZOOM", "Zoom In", kCheckable),
    Command(32939, "ID_VIEW_INCREASINGLY_ZOOM_IN", "Increasingly Zoom In"),
    Command(32940, "ID_VIEW_INCREASINGLY_ZOOM_OUT", "Increasingly Zoom Out"),
    Command(32772, "ID_VIEW_PAN", "Pan", kCheckable),
    Command(32773, "ID_VIEW_ZOOM_TO_FULL_SIZE", "Zoom to Full Size"),
    Command(32785, "ID_VIEW_2D", "View 2D", kNoHandler),
    Command(32786, "ID_VIEW_3D", "3D\n3D", kCheckable),
    Command(32803, "ID_VIEW_ROTATE", "Rotate\nRotate", kCheckable),
    Command(32809, "ID_VIEW_INCREASE_Z_SCALE", "Increase Z Scale\nIncrease Z Scale"),
    Command(32810, "ID_VIEW_DECREASE_Z_SCALE", "Decrease Z Scale\n Decrease Z Scale"),
    Command(32811, "ID_VIEW_LIGHT_EFFECT", "Light ON/OFF\nLight ON/OFF", kCheckable),
    Command(32812, "ID_VIEW_3D_FRAME", "3D Frame ON/OFF\n3D Frame ON/OFF", kCheckable),
    Command(32813, "ID_VIEW_TEXTURE_EFFECT", "Texture ON/OFF\nTexture ON/OFF", kCheckable),
    Command(32960, "ID_VIEW_OPTIONS", "Display Options"),
    Command(33016, "ID_MEASURE_DISTANCE",
            "Measure Distance between Two Points\nMeasure Distance bewteen Two Points", kCheckable),
    Command(32840, "ID_SHOW_HIDE_LEGEND", "Show/Hide Legend\nShow/Hide Legend", kCheckable),
    Command(32841, "ID_SHOW_HIDE_TITLE", "Show/Hide Title\nShow/Hide Title", kCheckable),
    Command(32849, "ID_SHOW_HIDE_SIMULATION_TIME",
            "Show/Hide Simulation Time\nShow/Hide Simulation Time", kCheckable),
    Command(32843, "ID_SHOW_HIDE_XYZ_AXIS", "Show/Hide XYZ Axis\nShow/Hide XYZAxis", kCheckable),
    Command(32842, "ID_ADD_TEXT", "Add Text\nAdd Text"),
    Command(32929, "ID_SHOW_HIDE_IMAGE", "Show/Hide Image", kCheckable),
    Command(32839, "ID_SHOW_HIDE_POINTS", "Show/Hide Points\nShow Points", kCheckable),

    // The bars and panels: View > Toolbars and the "Toolbars" pop-up menu.
    Command(59392, "ID_VIEW_TOOLBAR", "Standard", kCheckable),
    Command(59393, "ID_VIEW_STATUS_BAR", "Status Bar", kCheckable),
    Command(32783, "ID_VIEW_FILE_VIEW", "File View", kCheckable),
    Command(32844, "ID_VIEW_MODEL_VIEW", "Show/Hide Project View\nShow/Hide Project View",
            kCheckable),
    Command(32784, "ID_VIEW_VARIABLE_VIEW", "Variable View", kCheckable),
    Command(32853, "ID_VIEW_XY_PLOT", "XY Plot View", kCheckable),
    Command(32981, "ID_VIEW_VIEW_BAR", "View", kCheckable),
    Command(32980, "ID_VIEW_VIEW_TOOL_BAR", "View Tool", kCheckable),
    Command(32977, "ID_VIEW_SIMULATION_BAR", "Simulation", kCheckable),
    Command(32978, "ID_VIEW_MESH_EDITING_BAR", "Mesh Editing", kCheckable),
    Command(32979, "ID_VIEW_IMAGE_EDITING_BAR", "Image Editing", kCheckable),
    Command(33083, "ID_VIEW_3D_PLOT_CONTROL_BAR", "3D Plot Control", kCheckable),

    // View toolbar: the display switches of the current plot layer and the scene.
    Command(32846, "ID_HISTORY_FILE_EDITOR", "History File Editor"),
    Command(33014, "ID_SHOW_HIDE_BANK_EROSION_HISTORY", "Show/Hide Bank Erosion History",
            kCheckable),
    Command(32968, "ID_SHOW_HIDE_BC_VECTORS",
            "Show/Hide Boundary Condition Vectors\nShw/Hide Boundary Condition Vectors",
            kCheckable),
    Command(32814, "ID_SHOW_HIDE_MESH", "Show/Hide Mesh\nShow/Hide Mesh", kCheckable),
    Command(32831, "ID_SHOW_HIDE_VELOCITY_FIELD",
            "Show/Hide Velocity Field\nShow/Hide Velocity Field", kCheckable),
    Command(32832, "ID_SHOW_UNIFORM_VELOCITY_FIELD",
            "Show Uniform Velocity Field\nShow Uniform Velocity Field", kCheckable),
    Command(32976, "ID_SHOW_HIDE_DRY_AREA", "Show/Hide Dry Area\nShow/Hide Dry Area", kCheckable),
    Command(32835, "ID_SHOW_HIDE_CONTOUR_LINE", "Show/Hide Contour Line\nShow/Hide Contour Line",
            kCheckable),
    Command(32836, "ID_SHOW_CONTOUR_LINES_VARIED_COLORS",
            "Show Contour Lines with Varied Colors\nShow Contour Lines with Varied Colors.",
            kCheckable),
    Command(32958, "ID_ADD_CONTOUR_LABEL", "Add Contour Label", kCheckable),
    Command(32957, "ID_DELETE_CONTOUR_LABEL", "Delete Contour Label\nDelete Contour Label",
            kCheckable),
    Command(32834, "ID_SHOW_HIDE_COLOR_SHADING", "Show/Hide Color Shading\nShow/Hide Color Shading",
            kCheckable),
    Command(32837, "ID_SHOW_HIDE_FLOODED_CONTOUR",
            "Show/Hide Flooded Contour\nShow/Hide Flooded Contour", kCheckable),
    Command(32838, "ID_SHOW_CONTOUR_FLOOD_AND_LINE",
            "Show Contour with Flood + Line \n Show Contour with Flood + Lines", kCheckable),
    Command(33111, "ID_SHOW_ANIMATED_VECTOR_FIELD", "Show/Hide Animated Vector Field", kNotOffered),

    // Simulation menu and toolbar.
    Command(32900, "ID_SIMULATION_WIZARD", "Simulation Wizard"),
    Command(32967, "ID_RUN_PROPERTIES", "Case Properties\nCase Properties..."),
    Command(32901, "ID_RUN_SIMULATION", "Run Simulation\nRun Simulation"),
    Command(32903, "ID_SET_FLOW_PARAMETERS", "Set Flow Parameters"),
    Command(32910, "ID_SET_SEDIMENT_PARAMETERS", "Set Sediment Parameters"),
    // Opened from the project tree and the wizard only.
    Command(33017, "ID_SET_WATER_QUALITY_PARAMETERS", "Set Water Quality Parameters", kNotOffered),
    // Its state follows Select Node String's, check mark included.
    Command(33025, "ID_SET_CHEMICAL_PARAMETERS", "Set Chemical Parameters",
            kCheckable | kNotOffered),
    Command(32913, "ID_ADD_MONITOR_POINT", "Add Monitor Point", kCheckable),
    Command(32963, "ID_DELETE_MONITOR_POINT", "Delete Monitor Point", kCheckable),
    Command(32964, "ID_SAVE_MONITOR_POINTS", "Save Monitor Points\nShow/Hide Monitor Points"),
    Command(32905, "ID_SELECT_NODE_STRING", "Select Inlet/Outlet Boundary", kCheckable),
    Command(32904, "ID_ADD_NODE_STRING", "Add Inlet/Outlet Boundary", kCheckable),
    Command(32907, "ID_DELETE_NODE_STRING", "Delete Inlet/Outlet Boundary", kCheckable),
    Command(32908, "ID_MODIFY_NODE_STRING", "Adjust Length of Inlet/Outlet Boundary", kCheckable),
    Command(33007, "ID_ADD_HYDRAULIC_STRUCTURE", "Add Hydraulic Structure\nAdd Hydraulic structure",
            kCheckable),
    Command(33008, "ID_DELETE_HYDRAULIC_STRUCTURE",
            "Delete Hydraulic Structure\nDelete Hydraulic structure", kCheckable),
    Command(33119, "ID_SELECT_HYDRAULIC_STRUCTURE", "Select hydraulic structure", kNotOffered),
    Command(33043, "ID_ADD_POINT_DISCHARGE", "Add Point Discharge", kCheckable),
    Command(33044, "ID_DELETE_POINT_DISCHARGE", "Delete Point Discharge", kCheckable),
    Command(33045, "ID_SELECT_POINT_DISCHARGE", "Select Point Discharge", kCheckable),
    Command(32902, "ID_SET_FLOW_IC", "Set Flow Initial Conditions"),
    Command(32909, "ID_SET_SEDIMENT_IC", "Set Sediment Initial Conditions"),
    Command(32954, "ID_DEFINE_RECTANGULAR_REGION", "Define a Rectangle Area", kCheckable),
    Command(33036, "ID_SET_VALUES_FOR_WHOLE_DOMAIN", "For Whole Domain"),
    Command(32952, "ID_INTERPOLATE_IN_I", "Interpolate in I Direction", kCheckable),
    Command(32953, "ID_INTERPOLATE_IN_J", "Interpolate in J Direction", kCheckable),
    Command(32948, "ID_DEFINE_POLYGON", "Add Polygon", kCheckable),
    Command(32950, "ID_DELETE_POLYGON", "Delete Polygon", kCheckable),
    Command(32949, "ID_SELECT_POLYGON", "Select Polygon", kCheckable),
    Command(32951, "ID_UNDO_POLYGON_POINT", "Undo Polygon Point"),
    Command(32956, "ID_SAVE_POLYGON", "Save Polygon"),
    Command(32955, "ID_SHOW_HIDE_POLYGON", "Show/Hide Polygon", kCheckable),

    // Mesh Editing toolbar.
    Command(32888, "ID_ADD_I_LINE", "ADD I Line\nAdd I Line", kCheckable),
    Command(32889, "ID_DELETE_I_LINE", "Delete I Line\nDelete I Line", kCheckable),
    Command(32886, "ID_ADD_J_LINE", "Add J Line\nAdd J Line", kCheckable),
    Command(32887, "ID_DELETE_J_LINE", "Delete J Line\nDelete J Line", kCheckable),
    Command(33085, "ID_VERTICAL_DISTRIBUTION", "Vertical Distribution\n3D Vertical Distribution"),
    Command(32892, "ID_MOVE_NODE", "Move Node\nMove Node", kCheckable),
    Command(32894, "ID_MOVE_I_LINE", "Move I Line\nMove I Line", kCheckable),
    Command(32893, "ID_MOVE_J_LINE", "Move J Line\nMove J Line", kCheckable),
    Command(32895, "ID_MOVE_K_LINE", "Move K Line", kNotOffered),
    Command(33047, "ID_EXTEND_MESH_UPSTREAM", "\nExtend Mesh Upstream"),
    Command(33048, "ID_EXTEND_MESH_DOWNSTREAM", "\nExtend Mesh Downstream"),
    Command(32897, "ID_UNDO", "Undo\nUndo"),
    Command(32925, "ID_RESTORE_PREVIOUS_UNDO", "Restore Previous Undo\nRestore Previous Undo"),
    Command(32898, "ID_SAVE_CHANGES_TO_CURRENT_RUN",
            "Save Changes to Current Run\nSave Changes to Current Run"),
    Command(32899, "ID_SAVE_CHANGES_TO_A_NEW_RUN",
            "Save Changes to a New Run\nSave Changes to a New Run"),
    Command(33074, "ID_GENERATE_RECTANGULAR_MESH", "\nGenerate Rectangular Mesh", kCheckable),

    // Image Editing toolbar: the geo-referenced background image.
    Command(32914, "ID_ZOOM_IN_IMAGE", "Zoom In Image"),
    Command(32915, "ID_ZOOM_OUT_IMAGE", "Zoom Out Image"),
    Command(32916, "ID_ROTATE_IMAGE_ANTICLOCKWISE", "Rotate Anti-clockwise"),
    Command(32917, "ID_ROTATE_IMAGE_CLOCKWISE", "Rotate Clockwise"),
    Command(32918, "ID_MOVE_IMAGE_LEFT", "Move Left"),
    Command(32919, "ID_MOVE_IMAGE_RIGHT", "Move Right"),
    Command(32920, "ID_MOVE_IMAGE_UPWARD", "Move Upward"),
    Command(32921, "ID_MOVE_IMAGE_DOWNWARD", "Move Downward"),
    Command(32922, "ID_PAN_IMAGE", "Pan Image", kCheckable),
    Command(32928, "ID_SELECT_REFERENCE_POINT", "Select Reference Point", kCheckable),
    Command(32924, "ID_TRANSFORM_COORDINATES", "Transform Coordinates"),
    Command(32923, "ID_SET_IMAGE_EDITING_PROPERTIES", "Set Editing Properties"),
    // Shares Select Reference Point's state, so it shows pressed in that tool.
    Command(33116, "ID_DELETE_IMAGE", "Delete Image", kCheckable),

    // Visualization menu.
    Command(32775, "ID_VISUALIZATION_FLOW_INTERMEDIATE_FILE", "Flow Intermediate File", kCheckable),
    Command(32776, "ID_VISUALIZATION_FLOW_FINAL_FILE", "Flow Final File", kCheckable),
    Command(32777, "ID_VISUALIZATION_FLOW_HISTORY_FILE", "Flow History File"),
    Command(32778, "ID_VISUALIZATION_FLOW_HISTORY_FILE_EDITOR", "Flow History File Editor"),
    Command(32779, "ID_VISUALIZATION_SEDIMENT_INTERMEDIATE_FILE",
            "Load Sediment Intermediate Results\nLoad Sediment Intermediate Results", kCheckable),
    Command(32780, "ID_VISUALIZATION_SEDIMENT_FINAL_FILE", "Sediment Final File", kCheckable),
    Command(32781, "ID_VISUALIZATION_SEDIMENT_HISTORY_FILE", "Sediment History File"),
    Command(32782, "ID_VISUALIZATION_SEDIMENT_HISTORY_FILE_EDITOR", "Sediment History File Editor"),
    // Results the project tree opens by calling the handlers; no entry sends these ids.
    Command(33118, "ID_VISUALIZATION_3D_CONCENTRATION_HISTORY_FILE",
            "3D Concentration History File", kNotOffered),
    Command(33019, "ID_WATER_QUALITY_INTERMEDIATE_FILE", "Water Quality Intermediate File",
            kNotOffered),
    Command(33020, "ID_WATER_QUALITY_HISTORY_FILE", "Water Quality History File", kNotOffered),
    Command(33021, "ID_WATER_QUALITY_HISTORY_FILE_EDITOR", "Water Quality History File Editor",
            kNotOffered),
    Command(33029, "ID_CHEMICAL_INTERMEDIATE_FILE", "Chemical Intermediate File", kNotOffered),
    Command(33030, "ID_CHEMICAL_HISTORY_FILE_EDITOR", "Chemical History File Editor", kNotOffered),
    Command(33031, "ID_CHEMICAL_HISTORY_FILE", "Chemical History File", kNotOffered),
    Command(33037, "ID_EXPORT_FLOW_HISTORY_AS_TEXT", "Export as Text File", kNotOffered),
    Command(33038, "ID_EXPORT_SEDIMENT_HISTORY_AS_TEXT", "Export as Text File", kNotOffered),
    Command(33039, "ID_EXPORT_BANK_EROSION_HISTORY_AS_TEXT", "Export as Text File", kNotOffered),
    Command(33040, "ID_EXPORT_WATER_QUALITY_HISTORY_AS_TEXT", "Export as Text File", kNotOffered),
    Command(33041, "ID_EXPORT_CHEMICAL_HISTORY_AS_TEXT", "Export as Text File", kNotOffered),

    // The history playback dialog's toolbar.
    Command(32931, "ID_PLAY_FRAME", "Play Frame"),
    Command(32932, "ID_NEXT_FRAME", "Next Frame"),
    Command(32934, "ID_LAST_FRAME", "Last Frame"),
    Command(32933, "ID_PREVIOUS_FRAME", "Previous Frame"),
    Command(32935, "ID_FIRST_FRAME", "First Frame"),
    Command(32936, "ID_EXTRACT_FRAME_DATA", "Extract Frame Data"),
    Command(32937, "ID_EXPORT_IMAGE", "Export Image"),
    Command(32938, "ID_CREATE_AVI", "Create AVI"),

    // Data menu.
    Command(32966, "ID_DATA_PROBE", "Probe Data", kCheckable),
    Command(32970, "ID_DATA_EXTRACT_FROM_POLYLINE", "Extract from Polyline", kCheckable),
    Command(32845, "ID_DATA_TABLE", "Tabular Data"),

    // The File View's pop-up menus: a case, a run, a shapefile layer.
    Command(33015, "ID_RUN_REFRESH", "Refresh"),
    Command(32975, "ID_RUN_LOAD", "Load a Run\nLoad a Run"),
    Command(32973, "ID_RUN_NEW", "Create a new Run\nCreate a new Run"),
    Command(32971, "ID_RUN_CLONE", "Copy a Run\nCopy a Run"),
    Command(32972, "ID_RUN_DELETE", "Delete a Run\nDelete a Run"),
    Command(32974, "ID_RUN_CASE_PROPERTIES", "Case Properties"),
    Command(33023, "ID_SHAPE_ATTRIBUTES", "Attributes"),
    Command(33024, "ID_SHAPE_SETTINGS", "Settings"),

    // The cross-section bar under the XY Plot panel.
    Control(32854, "ID_DATA_TYPE_COMBO", "Select datatype\nSelect Data Type", ComboBox),
    Control(32856, "ID_SELECT_I_CROSS_SECTION", "Select I cross section\nSelect I Cross Section",
            RadioButton, "I ", kCheckable),
    Control(32855, "ID_SELECT_J_CROSS_SECTION", "Select j cross section\nSelect J Cross Section",
            RadioButton, "J ", kCheckable),
    Control(32857, "ID_SELECT_K_CROSS_SECTION", "Select k cross section\nSelect K Cross Section",
            RadioButton, "MCS", kCheckable),
    Control(32858, "ID_SECTION_SLIDER", "Select Cross Section\nSelect Cross Section", Slider),
    Control(32859, "ID_SECTION_NUMBER", "Section Number", ReadOnlyField),
    Command(32860, "ID_ADD_A_CROSS_SECTION", "Add a cross section\nAdd a Cross Section"),
    Command(32861, "ID_DELETE_A_CROSS_SECTION", "Delete a cross section\nDelete a Cross Section"),
    Command(32879, "ID_SWITCH_X_AXIS_TO_DISTANCE", "\nSwitch X axis from I/J number to distance",
            kCheckable),

    // The 3D Plot Control bar: working planes of the 3D model.
    Control(33075, "ID_PLANE_COMBO", "Plane", ComboBox),
    Control(33076, "ID_PLANE_IJ", "IJ Plane", RadioButton, "IJ ", kCheckable),
    Control(33077, "ID_PLANE_KI", "KI Plane", RadioButton, "KI ", kCheckable),
    Control(33078, "ID_PLANE_JK", "JK Plane", RadioButton, "JK ", kCheckable),
    Control(33080, "ID_PLANE_SLIDER", "Plane Number", Slider),
    Control(33079, "ID_PLANE_NUMBER", "Plane Number", ReadOnlyField),
    // The plane's variable, written by the view; its text change is nobody's command.
    Control(33100, "ID_PLANE_NAME", "Plane Variable", ReadOnlyField, {}, kNoHandler),
    Command(33081, "ID_ADD_A_PLANE", "Add a Plane"),
    Command(33082, "ID_DELETE_A_PLANE", "Delete a Plane"),

    // Handlers the view keeps although nothing offers their commands.
    Command(33066, "ID_IMPORT_CHEMICAL_PROPERTIES", "Import Chemical properties", kNotOffered),
    Command(33104, "ID_SHOW_HIDE_SAND_BAGS", "Show/Hide Sand Bags", kNotOffered),
    Command(33106, "ID_CREATE_SANDBAG_INVENTORY", "Create/Check out Sandbag Inventory",
            kNotOffered),
};

constexpr MenuItem Entry(int id, std::string_view text) {
  return {MenuItemKind::Command, id, text, {}};
}
constexpr MenuItem SubMenu(std::string_view title, std::span<const MenuItem> items) {
  return {MenuItemKind::SubMenu, 0, title, items};
}
constexpr MenuItem RecentFile(int id) { return {MenuItemKind::RecentFile, id, "Recent File", {}}; }
constexpr MenuItem kSeparator{};

// Terrain first: a new model starts from survey data; the map layers come after.
constexpr MenuItem kImportMenu[] = {
    Entry(32930, "Scatter Points (*.mesh_xyz)"),
    Entry(33107, "Measured Cross Sections (*.mesh_mcs)"),
    Entry(33063, "Digital Elevation Model (ASCII ) (*.asc)"),
    kSeparator,
    Entry(32927, "Bitmap Image (*.bmp)"),
    Entry(33022, "Shape File (*.shp)"),
};

constexpr MenuItem kExportAsMenu[] = {
    Entry(32851, "Bitmap (*.bmp)"),
};

// New Project has no entry: Ctrl+N alone reaches it.
constexpr MenuItem kFileMenu[] = {
    Entry(57601, "&Open Geometry File...\tCtrl+O"),
    Entry(33011, "Open Project File..."),
    Entry(57603, "&Save Project File\tCtrl+S"),
    Entry(33010, "Save as Geometry File"),
    kSeparator,
    SubMenu("Import", kImportMenu),
    SubMenu("Export As", kExportAsMenu),
    kSeparator,
    Entry(57607, "Print...\tCtrl+P"),
    Entry(57609, "Print Preview"),
    Entry(57606, "P&rint Setup..."),
    kSeparator,
    RecentFile(57616),
    RecentFile(57617),
    RecentFile(57618),
    RecentFile(57619),
    kSeparator,
    Entry(57665, "E&xit"),
};

// The "Toolbars" pop-up menu; View > Toolbars holds the same entries but the last, since the
// 3D Plot Control bar comes and goes with the 3D model.
constexpr MenuItem kToolbarsPopup[] = {
    Entry(32783, "File View"),    Entry(32979, "Image Editing"), Entry(59392, "Standard"),
    Entry(32978, "Mesh Editing"), Entry(32844, "Model View"),    Entry(32977, "Simulation"),
    Entry(59393, "Status Bar"),   Entry(32784, "Variable View"), Entry(32980, "View Tool"),
    Entry(32981, "View"),         Entry(32853, "XY Plot View"),  Entry(33083, "3D Plot Control"),
};
constexpr std::span<const MenuItem> kToolbarsMenu =
    std::span(kToolbarsPopup).first(std::size(kToolbarsPopup) - 1);

// The groups follow the View Tool toolbar, so a command sits among the same neighbours in both.
constexpr MenuItem kViewMenu[] = {
    SubMenu("Toolbars", kToolbarsMenu),
    kSeparator,
    Entry(32850, "Select"),
    kSeparator,
    Entry(32771, "&Zoom"),
    Entry(32939, "Increasingly Zoom In"),
    Entry(32940, "Increasingly Zoom Out"),
    Entry(32772, "Pan"),
    Entry(32773, "Zoom to Full Size"),
    kSeparator,
    Entry(32785, "View 2D"),
    Entry(32786, "View 3D"),
    kSeparator,
    Entry(32803, "Rotate"),
    Entry(32809, "Increase Scale in Z Direction"),
    Entry(32810, "Decrease Scale in Z Direction"),
    Entry(32811, "Light Effect"),
    Entry(32812, "3D Frame"),
    Entry(32813, "Texture Effect"),
    kSeparator,
    Entry(32960, "Options..."),
};

constexpr MenuItem kInitialConditionsMenu[] = {
    Entry(32902, "Set Flow I.C."),
    Entry(32909, "Set Sediment I.C."),
    kSeparator,
    Entry(32954, "Define a Rectangular Region"),
    Entry(33036, "For Whole Domain"),
    Entry(32952, "Interpolate in I Direction"),
    Entry(32953, "Interpolate in J Direction"),
    kSeparator,
    Entry(32948, "Define a Polygon"),
    Entry(32950, "Delete a Polygon"),
    Entry(32949, "Select a Polygon"),
    Entry(32951, "Undo a Polygon Point"),
    Entry(32956, "Save a Polygon..."),
};

constexpr MenuItem kBoundaryConditionsMenu[] = {
    Entry(32904, "Add Node String"),
    Entry(32905, "Select Node string"),
    Entry(32907, "Delete Node String"),
    Entry(32908, "Modify Node String"),
};

constexpr MenuItem kMonitorPointsMenu[] = {
    Entry(32913, "Add Monitor Point"),
    Entry(32963, "Delete Monitor Point"),
    Entry(32964, "Save Monitor Points"),
};

// In the order a case is prepared: initial conditions, parameters, boundaries, then the run.
constexpr MenuItem kSimulationMenu[] = {
    Entry(32900, "Wizard..."),
    kSeparator,
    SubMenu("Set Initial Conditions", kInitialConditionsMenu),
    Entry(32903, "Set Flow Parameters..."),
    Entry(32910, "Set Sediment Parameters..."),
    SubMenu("Set Boundary Conditions", kBoundaryConditionsMenu),
    SubMenu("Edit Monitor Points", kMonitorPointsMenu),
    kSeparator,
    Entry(32901, "Run Simulation..."),
    Entry(32967, "Run Properties..."),
};

constexpr MenuItem kVisualizationMenu[] = {
    Entry(32775, "Flow Intermediate File"),
    Entry(32776, "Flow Final File ..."),
    Entry(32777, "Flow History File"),
    Entry(32778, "Flow History File Editor ..."),
    kSeparator,
    Entry(32779, "Sediment Intermediate File"),
    Entry(32780, "Sediment Final File ..."),
    Entry(32781, "Sediment History File"),
    Entry(32782, "Sediment History File Editor ..."),
    kSeparator,
    Entry(32853, "2D XY Plot"),
};

constexpr MenuItem kDataMenu[] = {
    Entry(32966, "Probe..."),
    Entry(32970, "Extract from Polyline..."),
    Entry(32845, "Table..."),
};

constexpr MenuItem kHelpMenu[] = {
    Entry(57664, "&About QOVA_GUI..."),
};

constexpr TopMenu kMainMenu[] = {
    {"&File", kFileMenu},
    {"&View", kViewMenu},
    {"Simulation", kSimulationMenu},
    {"Visualization", kVisualizationMenu},
    {"Data", kDataMenu},
    {"&Help", kHelpMenu},
};

constexpr MenuItem kCasePopup[] = {
    Entry(33015, "Refresh"),       kSeparator,
    Entry(32975, "Load"),          kSeparator,
    Entry(32973, "New..."),        Entry(32971, "Clone..."),
    Entry(32972, "Delete"),        kSeparator,
    Entry(32974, "Properties..."),
};
constexpr MenuItem kRunPopup[] = {Entry(32972, "Delete")};
constexpr MenuItem kShapePopup[] = {Entry(33023, "Attributes..."), Entry(33024, "Settings...")};

constexpr PopupMenu kPopupMenus[] = {
    {CommandCatalogue::kCaseMenu, "Run", kCasePopup},
    {CommandCatalogue::kRunMenu, "Run", kRunPopup},
    {CommandCatalogue::kShapeMenu, "Shape", kShapePopup},
    {CommandCatalogue::kToolbarsMenu, "Toolbars", kToolbarsPopup},
};

constexpr ToolbarItem Button(int id) { return {ToolbarItemKind::Button, id}; }
constexpr ToolbarItem Widget(int id) { return {ToolbarItemKind::Control, id}; }
constexpr ToolbarItem Covered(int id) { return {ToolbarItemKind::Covered, id}; }
constexpr ToolbarItem Spare(int id) { return {ToolbarItemKind::Spare, id}; }
constexpr ToolbarItem kBar{};

constexpr ToolbarItem kMainBar[] = {
    Button(57601), Button(57603), kBar, Button(57607), kBar, Button(57664),
};

constexpr ToolbarItem kViewBar[] = {
    Button(32844), Button(32784), kBar,          Button(32853), Button(32845), Button(32846),
    kBar,          Button(32966), kBar,          Button(33014), Button(32968), Button(32814),
    kBar,          Button(32831), Button(32832), kBar,          Button(32976), Button(32835),
    Button(32836), Button(32958), Button(32957), Button(32834), Button(32837), Button(32838),
};

constexpr ToolbarItem kViewToolBar[] = {
    Button(32850), kBar,          Button(32786), kBar,          Button(33016), Button(32771),
    Button(32939), Button(32940), Button(32772), Button(32773), kBar,          Button(32840),
    Button(32841), Button(32849), Button(32843), Button(32842), kBar,          Button(32803),
    Button(32809), Button(32810), Button(32811), Button(32812), Button(32813), kBar,
    Button(32960), Button(32929), Button(32839),
};

constexpr ToolbarItem kMeshEditingBar[] = {
    Button(32888), Button(32889), Button(32886), Button(32887), Button(33085), Button(32892),
    Button(32894), Button(32893), kBar,          Button(33047), Button(33048), kBar,
    Button(32897), Button(32925), Button(32898), Button(32899), kBar,          Button(33074),
};

constexpr ToolbarItem kSimulationBar[] = {
    Button(32900), Button(32967), Button(32901), kBar,          Button(32903), Button(32910),
    kBar,          Button(32913), Button(32963), Button(32964), kBar,          Button(32905),
    Button(32904), Button(32907), Button(32908), kBar,          Button(33007), Button(33008),
    kBar,          Button(33043), Button(33044), Button(33045), kBar,          Button(32902),
    Button(32909), Button(32954), Button(33036), Button(32952), Button(32953), Button(32948),
    Button(32950), Button(32949), Button(32951), Button(32956), Button(32955),
};

constexpr ToolbarItem kImageEditingBar[] = {
    Button(32914), Button(32915), Button(32916), Button(32917), Button(32918),
    Button(32919), Button(32920), Button(32921), Button(32922), kBar,
    Button(32928), Button(32924), Button(32923), Button(33116),
};

// The controls stand over the leading buttons of the resource, which only give the bar its
// width; the spare buttons after them are visible but have no command.
constexpr ToolbarItem kCrossSectionBar[] = {
    Widget(32854),  Covered(32883), Widget(32856),  Widget(32855),  Widget(32857),  Widget(32858),
    Widget(32859),  Covered(32862), Covered(32863), Covered(32864), Covered(32865), Covered(32866),
    Covered(32867), Covered(32868), Covered(32869), Covered(32870), Covered(32871), Covered(32872),
    Covered(32873), Covered(32874), Covered(32875), Covered(32876), Covered(32877), Spare(32878),
    Button(32860),  Button(32861),  Button(32879),  Spare(32880),   Spare(32881),   Spare(32882),
};

constexpr ToolbarItem kPlotControlBar[] = {
    Widget(33075),  Covered(32883), Widget(33076),  Widget(33077),  Widget(33078),  Widget(33080),
    Widget(33079),  Widget(33100),  Covered(32864), Covered(32865), Covered(32866), Covered(32867),
    Covered(32863), Covered(32863), Covered(32863), Covered(32863), Covered(32863), Covered(32863),
    Covered(32863), Covered(32863), Covered(32863), Covered(32863), Covered(32863), Covered(32863),
    Covered(32863), Covered(32863), Covered(32863), Covered(32863), kBar,           Button(33081),
    Button(33082),
};

constexpr ToolbarItem kPlaybackBar[] = {
    Button(32931), Button(32932), Button(32934), Button(32933), Button(32935),
    kBar,          Button(32936), Button(32937), Button(32938),
};

using namespace CommandCatalogue;

constexpr ToolbarLayout kToolbars[] = {
    {kMainToolbar, 59392, "Standard", kMainBar},
    {kViewToolbar, 123, "View", kViewBar},
    {kViewToolToolbar, 125, "View Tool", kViewToolBar},
    {kSimulationToolbar, 126, "Simulation", kSimulationBar},
    {kMeshEditingToolbar, 127, "Mesh Editing", kMeshEditingBar},
    {kImageEditingToolbar, 128, "Image Editing", kImageEditingBar},
    {kCrossSectionToolbar, 122, "", kCrossSectionBar},
    {kPlotControlToolbar, 120, "3D Plot Control", kPlotControlBar},
    {kPlaybackToolbar, 0, "", kPlaybackBar},
};

void CollectPaths(std::span<const MenuItem> items, const std::string& prefix, int id,
                  std::vector<std::string>& paths) {
  for (const MenuItem& item : items) {
    const std::string path = prefix + " > " + std::string(item.text);
    if (item.kind == MenuItemKind::SubMenu)
      CollectPaths(item.items, path, id, paths);
    else if (item.kind != MenuItemKind::Separator && item.id == id)
      paths.push_back(path);
  }
}

}  // namespace

namespace CommandCatalogue {

std::span<const CommandInfo> Commands() { return kCommands; }

const CommandInfo* Find(int id) {
  static const std::vector<const CommandInfo*> byId = [] {
    std::vector<const CommandInfo*> sorted;
    for (const CommandInfo& info : kCommands) sorted.push_back(&info);
    std::sort(sorted.begin(), sorted.end(),
              [](const CommandInfo* a, const CommandInfo* b) { return a->id < b->id; });
    return sorted;
  }();
  const auto found =
      std::lower_bound(byId.begin(), byId.end(), id,
                       [](const CommandInfo* info, int key) { return info->id < key; });
  return found != byId.end() && (*found)->id == id ? *found : nullptr;
}

std::span<const TopMenu> MainMenu() { return kMainMenu; }

std::vector<std::string> MenuPaths(int id) {
  std::vector<std::string> paths;
  for (const TopMenu& menu : kMainMenu)
    CollectPaths(menu.items, std::string(menu.title), id, paths);
  return paths;
}

std::span<const ToolbarLayout> Toolbars() { return kToolbars; }

const ToolbarLayout* FindToolbar(int resource) {
  for (const ToolbarLayout& toolbar : kToolbars)
    if (toolbar.resource == resource) return &toolbar;
  return nullptr;
}

std::vector<ToolbarPlace> ToolbarPlaces(int id) {
  std::vector<ToolbarPlace> places;
  if (id == 0) return places;
  for (const ToolbarLayout& toolbar : kToolbars)
    for (std::size_t position = 0; position < toolbar.items.size(); ++position)
      if (toolbar.items[position].id == id)
        places.push_back({toolbar.resource, static_cast<int>(position)});
  return places;
}

std::span<const PopupMenu> PopupMenus() { return kPopupMenus; }

const PopupMenu* FindPopupMenu(int resource) {
  for (const PopupMenu& menu : kPopupMenus)
    if (menu.resource == resource) return &menu;
  return nullptr;
}

std::vector<int> PopupMenuIds(int resource) {
  std::vector<int> ids;
  if (const PopupMenu* menu = FindPopupMenu(resource))
    for (const MenuItem& item : menu->items) ids.push_back(item.id);
  return ids;
}

}  // namespace CommandCatalogue
