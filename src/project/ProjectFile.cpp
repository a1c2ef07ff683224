/*
 * Saves the settings of a project as an XML document and reads them back. For writing, one
 * function per section appends to a flat entry list, which is replayed into the XML document; its
 * text then goes out through a replacement file that is committed last. For reading, the document
 * is loaded and single values are fetched by section, key and attribute, so the names used by the
 * writing and reading functions must agree letter for letter. Everything lies under an element
 * named after the project, so a file must be read with the project name it was written with.
 */
#include "project/ProjectFile.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "io/NumberFormat.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"
#include "project/CaseFolders.h"
#include "project/XmlDocument.h"

namespace {

const char* const kRoot = "QOVA_GUI_Project";

// The flat entry list the document is built from, one section after the other.
class CEntryList {
 public:
  // The list only records and does not check nesting: each Open needs its own Close, and
  // attributes are added right after the Open of their element.
  void Open(std::string name) { Add(CXmlDocument::kOpenElement, std::move(name), ""); }
  void Close() { Add(CXmlDocument::kCloseElement, "", ""); }
  void Attribute(std::string name, std::string value) {
    Add(CXmlDocument::kAttribute, std::move(name), std::move(value));
  }

  // A childless element with its key attribute first.
  void Keyed(const char* element, const char* key, const char* keyValue,
             std::vector<std::pair<std::string, std::string>> attributes) {
    Open(element);
    Attribute(key, keyValue);
    // The pairs were passed by value, so their strings can be moved into the list instead of
    // copied.
    for (auto& [name, value] : attributes) Attribute(std::move(name), std::move(value));
    Close();
  }
  void Draw(const char* property, std::vector<std::pair<std::string, std::string>> attributes) {
    Keyed("Draw", "Property", property, std::move(attributes));
  }
  void DrawValue(const char* property, std::string value) {
    Draw(property, {{"Value", std::move(value)}});
  }
  void DrawColor(const char* property, int color) {
    Keyed("Draw", "Property", property, ColorAttributes(color));
  }

  // The lowest byte is red, the next green, the third blue; the top byte is dropped. The color
  // 0xFF8040 gives Red 64, Green 128 and Blue 255. CValueReader::Color puts the bytes together
  // again.
  static std::vector<std::pair<std::string, std::string>> ColorAttributes(int color) {
    // Unsigned, so that shifting a negative color brings in no sign bits.
    const auto packed = static_cast<std::uint32_t>(color);
    return {{"Red", std::to_string(packed & 0xffu)},
            {"Green", std::to_string((packed >> 8) & 0xffu)},
            {"Blue", std::to_string((packed >> 16) & 0xffu)}};
  }

  // Replays the entries in the order they were added, which alone decides how the elements nest.
  // The list stays unchanged, and the result is whether the document could build its tree.
  bool BuildInto(CXmlDocument& document) const {
    const int count = static_cast<int>(m_entries.size());
    document.Initialize(count);
    for (int i = 0; i < count; ++i) {
      const CXmlEntry& entry = m_entries[static_cast<std::size_t>(i)];
      document.SetEntry(i, entry.kind, entry.name, entry.value);
    }
    // The end marker goes at index count, one past the last real entry, so an empty list still
    // hands over this one entry.
    document.SetEntry(count, CXmlDocument::kEndOfList, "", "");
    return document.BuildDom();
  }

 private:
  void Add(int kind, std::string name, std::string value) {
    m_entries.push_back(CXmlEntry{kind, std::move(name), std::move(value)});
  }

  std::vector<CXmlEntry> m_entries;
};

std::string Int(int value) { return std::to_string(value); }
std::string General(double value) { return FormatGeneral(value); }

// Each type gets its element even when its path is empty, so the section has the same shape for
// every project.
void AddFiles(CEntryList& list, const CProjectFileFiles& files) {
  list.Open("FILES");
  const std::pair<const char*, const std::string*> entries[] = {
      {"Mesh", &files.meshPath},
      {"Flow", &files.flowPath},
      {"Sediment", &files.sedimentPath},
      {"Bitmap", &files.bitmapPath},
      {"Scatter Points", &files.scatterPointsPath}};
  for (const auto& [type, path] : entries) list.Keyed("File", "Type", type, {{"Path", *path}});
  list.Close();
}

// The two Size elements have no key attribute. They are told apart by their attribute names alone,
// so these must stay unique among them: CValueReader::Size looks for "XMIN" or "YMAX" with an
// empty key.
void AddView(CEntryList& list, const CProjectFileView& view) {
  list.Open("VIEW");
  list.Open("Size");
  list.Attribute("XMIN", General(view.xMin));
  list.Attribute("XMAX", General(view.xMax));
  list.Close();
  list.Open("Size");
  list.Attribute("YMIN", General(view.yMin));
  list.Attribute("YMAX", General(view.yMax));
  list.Close();
  list.Keyed("Angle", "Type", "X", {{"Value", General(view.rotationX)}});
  list.Keyed("Angle", "Type", "Y", {{"Value", General(view.rotationY)}});
  list.Keyed("Angle", "Type", "Z", {{"Value", General(view.rotationZ)}});
  list.Close();
}

// The switches in file order, for writer and reader alike.
template <typename Switches>
auto GeneralSwitches(Switches& general) {
  // The pointer type follows the argument: pointers to const for the writer, writable ones for the
  // reader. A switch added here is both saved and loaded, provided it has the same type as light.
  // The pointers lead into general, which must outlive the vector.
  return std::vector<std::pair<const char*, decltype(&general.light)>>{
      {"Light", &general.light},
      {"Frame", &general.frame},
      {"Texture", &general.texture},
      {"Mesh", &general.mesh},
      {"Boundary", &general.boundary},
      {"Vector", &general.vector},
      {"Shading", &general.shading},
      {"Contour", &general.contour},
      {"Scatter Points", &general.scatterPoints},
      {"Image", &general.image},
      {"Polygon", &general.polygon},
      {"Time", &general.time},
      {"Legend", &general.legend},
      {"Title", &general.title},
      {"Axis", &general.axis}};
}

void AddGeneral(CEntryList& list, const CProjectFileGeneral& general) {
  list.Open("GENERAL");
  for (const auto& [property, value] : GeneralSwitches(general))
    list.DrawValue(property, Int(*value));
  list.Close();
}

void AddMeshBoundary(CEntryList& list, const CProjectFileMeshBoundary& mesh) {
  list.Open("MESH_BND");
  list.Draw("Mesh Line Width", {{"Width", General(mesh.meshLineWidth)}});
  list.Draw("Bnd Line Width", {{"Width", General(mesh.boundaryLineWidth)}});
  list.DrawValue("Mesh Color Type", Int(mesh.meshColorType));
  // The three colors of this section use "Color" as key attribute, not "Property" as the contour,
  // vector and legend colors do. ReadMeshBoundary has to ask with the same key.
  list.Keyed("Draw", "Color", "Mesh Color", CEntryList::ColorAttributes(mesh.meshColor));
  list.Keyed("Draw", "Color", "Bnd Color", CEntryList::ColorAttributes(mesh.boundaryColor));
  list.Keyed("Draw", "Color", "Frame Color", CEntryList::ColorAttributes(mesh.frameColor));
  list.Close();
}

void AddContour(CEntryList& list, const CProjectFileContour& contour) {
  list.Open("CONTOUR");
  // One element carries both ends of a range, so the reader asks for it twice, once with "Min" and
  // once with "Max".
  list.Draw("Original MinMax",
            {{"Min", General(contour.originalMin)}, {"Max", General(contour.originalMax)}});
  list.Draw("Current MinMax",
            {{"Min", General(contour.currentMin)}, {"Max", General(contour.currentMax)}});
  list.DrawValue("Line Step", General(contour.lineStep));
  list.DrawValue("Line Number", Int(contour.lineNumber));
  list.DrawValue("Line Width", General(contour.lineWidth));
  list.DrawValue("Plot Type", Int(contour.plotType));
  list.DrawValue("Set Type", Int(contour.setType));
  list.DrawValue("Color Type", Int(contour.colorType));
  list.DrawColor("Line Color", contour.lineColor);
  list.Close();
}

void AddVector(CEntryList& list, const CProjectFileVector& vector) {
  list.Open("VECTOR");
  list.DrawColor("Color", vector.color);
  list.DrawValue("Head Angle", General(vector.headAngle));
  // Stored a hundred times larger than in memory: 0.25 is written as 25, and ReadVector divides it
  // again. Changing one side alone would rescale the arrow heads with every save and load.
  list.DrawValue("Head Length", General(vector.headLength * 100.0));
  list.DrawValue("Line Width", General(vector.lineWidth));
  list.DrawValue("Scale Factor", General(vector.scaleFactor));
  list.DrawValue("Skip I", Int(vector.skipI));
  list.DrawValue("Skip J", Int(vector.skipJ));
  list.DrawValue("Head Type", Int(vector.headType));
  list.DrawValue("Vector Type", Int(vector.vectorType));
  list.DrawValue("Color Type", Int(vector.colorType));
  list.Close();
}

void AddLegend(CEntryList& list, const CProjectFileLegend& legend) {
  list.Open("LEGEND");
  list.DrawColor("Filled Color", legend.filledColor);
  list.DrawValue("Legend Height", General(legend.height));
  list.DrawValue("Legend Width", General(legend.width));
  list.DrawValue("Digit Precision", Int(legend.digitPrecision));
  list.DrawValue("Legend Type", Int(legend.legendType));
  list.DrawValue("Legend Color Type", Int(legend.colorType));
  list.DrawValue("Legend Frame Type", Int(legend.frameType));
  list.Draw("Legend Coord", {{"X", General(legend.x)}, {"Y", General(legend.y)}});
  list.Close();
}

// The case number is not written, because ReadVariable derives it from the mesh run. The shapefile
// count is passed in, since the list it counts belongs to the content and not to the variable.
void AddVariable(CEntryList& list, const CProjectFileVariable& variable, int shapeFileCount) {
  list.Open("VARIABLE");
  list.Draw("Plotting Variable",
            {{"Variable", variable.variableName}, {"Parent", variable.variableParent}});
  list.DrawValue("Flow Run", variable.flowRun);
  list.DrawValue("Sediment Run", variable.sedimentRun);
  list.DrawValue("Mesh Run", variable.meshRun);
  list.DrawValue("Flag 2D", Int(variable.plan2D));
  list.DrawValue("NumShapeFile", Int(shapeFileCount));
  list.DrawValue("WORKINGMODULE", Int(variable.workingModule));
  list.DrawValue("MAPPING", Int(variable.mapping));
  list.Close();
}

// The single place that forms these keys. AddShapeFiles writes them and ShapeFileIndex compares
// against them, so both follow a change made here.
std::string ShapeFileType(std::size_t index) { return "ShapeFile_" + std::to_string(index); }

// The count saved under "NumShapeFile" is 0 when the placeholder is written, and ReadShapeFiles
// then returns before it looks at the section.
void AddShapeFiles(CEntryList& list, const std::vector<std::string>& shapeFiles) {
  list.Open("SHPFILES");
  // Without shapefiles the section still holds one, empty, so that it is never empty.
  if (shapeFiles.empty()) list.Keyed("File", "Type", "ShapeFile_0", {{"Path", ""}});
  for (std::size_t i = 0; i < shapeFiles.size(); ++i)
    list.Keyed("File", "Type", ShapeFileType(i).c_str(), {{"Path", shapeFiles[i]}});
  list.Close();
}

// Every lookup of one read, under the project element the reader was given.
class CValueReader {
 public:
  // Keeps a reference to the document, which must outlive the reader, but its own copy of the
  // element name.
  CValueReader(const CXmlDocument& document, std::string projectElement)
      : m_document(document), m_project(std::move(projectElement)) {}

  // Finds the element in the section whose key attribute has the value keyValue and returns
  // another attribute of it as text. The Draw functions and Color all come through here, so
  // parsing is left to them.
  std::string Text(const char* section, const char* key, const std::string& keyValue,
                   const char* attribute) const {
    return m_document.GetAttributeValue(kRoot, m_project, section, key, keyValue, attribute, 1);
  }
  std::string Size(const char* attribute) const {
    return m_document.GetAttributeValue(kRoot, m_project, "VIEW", "", "", attribute, 0);
  }
  std::string Draw(const char* section, const char* property, const char* attribute) const {
    return Text(section, "Property", property, attribute);
  }
  int DrawInt(const char* section, const char* property) const {
    return ParseInt(Draw(section, property, "Value"));
  }
  double DrawDouble(const char* section, const char* property,
                    const char* attribute = "Value") const {
    return ParseDouble(Draw(section, property, attribute));
  }
  // Parsed as a double and then narrowed, for the line widths, which are float fields.
  float DrawFloat(const char* section, const char* property,
                  const char* attribute = "Value") const {
    return static_cast<float>(DrawDouble(section, property, attribute));
  }
  // The reverse of ColorAttributes: 64, 128 and 255 give 64 + 32768 + 16711680 = 16744512, which
  // is 0xFF8040. Each part is cut to one byte before it is added, so a value of 300 counts as 44
  // and cannot spill into the next color.
  int Color(const char* section, const char* key, const char* keyValue) const {
    const auto byte = [&](const char* attribute) {
      return static_cast<std::uint32_t>(ParseInt(Text(section, key, keyValue, attribute))) & 0xffu;
    };
    return static_cast<int>(byte("Red") + 256u * byte("Green") + 65536u * byte("Blue"));
  }

 private:
  const CXmlDocument& m_document;
  std::string m_project;
};

void ReadFiles(const CValueReader& in, CProjectFileFiles& files) {
  files.meshPath = in.Text("FILES", "Type", "Mesh", "Path");
  files.flowPath = in.Text("FILES", "Type", "Flow", "Path");
  files.sedimentPath = in.Text("FILES", "Type", "Sediment", "Path");
  files.bitmapPath = in.Text("FILES", "Type", "Bitmap", "Path");
  files.scatterPointsPath = in.Text("FILES", "Type", "Scatter Points", "Path");
}

// The limits come from the elements without a key and the rotations from those keyed by "Type",
// which is why two different lookups are used.
void ReadView(const CValueReader& in, CProjectFileView& view) {
  view.xMin = ParseDouble(in.Size("XMIN"));
  view.xMax = ParseDouble(in.Size("XMAX"));
  view.yMin = ParseDouble(in.Size("YMIN"));
  view.yMax = ParseDouble(in.Size("YMAX"));
  view.rotationX = ParseDouble(in.Text("VIEW", "Type", "X", "Value"));
  view.rotationY = ParseDouble(in.Text("VIEW", "Type", "Y", "Value"));
  view.rotationZ = ParseDouble(in.Text("VIEW", "Type", "Z", "Value"));
}

void ReadMeshBoundary(const CValueReader& in, CProjectFileMeshBoundary& mesh) {
  mesh.meshLineWidth = in.DrawFloat("MESH_BND", "Mesh Line Width", "Width");
  mesh.boundaryLineWidth = in.DrawFloat("MESH_BND", "Bnd Line Width", "Width");
  mesh.meshColorType = in.DrawInt("MESH_BND", "Mesh Color Type");
  mesh.meshColor = in.Color("MESH_BND", "Color", "Mesh Color");
  mesh.boundaryColor = in.Color("MESH_BND", "Color", "Bnd Color");
  mesh.frameColor = in.Color("MESH_BND", "Color", "Frame Color");
}

void ReadContour(const CValueReader& in, CProjectFileContour& contour) {
  contour.originalMin = in.DrawDouble("CONTOUR", "Original MinMax", "Min");
  contour.originalMax = in.DrawDouble("CONTOUR", "Original MinMax", "Max");
  contour.currentMin = in.DrawDouble("CONTOUR", "Current MinMax", "Min");
  contour.currentMax = in.DrawDouble("CONTOUR", "Current MinMax", "Max");
  contour.lineStep = in.DrawDouble("CONTOUR", "Line Step");
  contour.lineNumber = in.DrawInt("CONTOUR", "Line Number");
  contour.lineWidth = in.DrawFloat("CONTOUR", "Line Width");
  contour.plotType = in.DrawInt("CONTOUR", "Plot Type");
  contour.setType = in.DrawInt("CONTOUR", "Set Type");
  contour.colorType = in.DrawInt("CONTOUR", "Color Type");
  contour.lineColor = in.Color("CONTOUR", "Property", "Line Color");
}

void ReadVector(const CValueReader& in, CProjectFileVector& vector) {
  vector.color = in.Color("VECTOR", "Property", "Color");
  vector.headAngle = in.DrawDouble("VECTOR", "Head Angle");
  // Divided rather than multiplied by 0.01: the quotient is the very value that was written.
  vector.headLength = in.DrawDouble("VECTOR", "Head Length") / 100.0;
  vector.lineWidth = in.DrawFloat("VECTOR", "Line Width");
  vector.scaleFactor = in.DrawDouble("VECTOR", "Scale Factor");
  vector.skipI = in.DrawInt("VECTOR", "Skip I");
  vector.skipJ = in.DrawInt("VECTOR", "Skip J");
  vector.headType = in.DrawInt("VECTOR", "Head Type");
  vector.vectorType = in.DrawInt("VECTOR", "Vector Type");
  vector.colorType = in.DrawInt("VECTOR", "Color Type");
}

void ReadLegend(const CValueReader& in, CProjectFileLegend& legend) {
  legend.filledColor = in.Color("LEGEND", "Property", "Filled Color");
  legend.height = in.DrawDouble("LEGEND", "Legend Height");
  legend.width = in.DrawDouble("LEGEND", "Legend Width");
  legend.digitPrecision = in.DrawInt("LEGEND", "Digit Precision");
  legend.legendType = in.DrawInt("LEGEND", "Legend Type");
  legend.colorType = in.DrawInt("LEGEND", "Legend Color Type");
  legend.frameType = in.DrawInt("LEGEND", "Legend Frame Type");
  // Fetched as text first, because after parsing an absent coordinate could not be told from a
  // real 0.
  const std::string x = in.Draw("LEGEND", "Legend Coord", "X");
  const std::string y = in.Draw("LEGEND", "Legend Coord", "Y");
  // A position needs both coordinates. If one is absent or empty, neither is taken, and legend.x
  // and legend.y keep the values they had.
  legend.hasPosition = !x.empty() && !y.empty();
  if (legend.hasPosition) {
    legend.x = ParseDouble(x);
    legend.y = ParseDouble(y);
  }
}

void ReadVariable(const CValueReader& in, CProjectFileVariable& variable) {
  variable.variableName = in.Draw("VARIABLE", "Plotting Variable", "Variable");
  variable.variableParent = in.Draw("VARIABLE", "Plotting Variable", "Parent");
  variable.flowRun = in.Draw("VARIABLE", "Flow Run", "Value");
  variable.sedimentRun = in.Draw("VARIABLE", "Sediment Run", "Value");
  // Fills two fields from one text: "Case-3" sets meshRun to "Case-3" and caseNumber to 3. The
  // number of shapefiles is in this section too, but ReadProjectFile fetches it, since only
  // ReadShapeFiles needs it.
  CaseFromMeshRun(in.Draw("VARIABLE", "Mesh Run", "Value"), variable.meshRun, variable.caseNumber);
  variable.plan2D = in.DrawInt("VARIABLE", "Flag 2D");
  variable.workingModule = in.DrawInt("VARIABLE", "WORKINGMODULE");
  variable.mapping = in.DrawInt("VARIABLE", "MAPPING");
}

// n for a key written as the writer writes shapefile n ("ShapeFile_" and n in decimal, no sign,
// no leading zero): the lookup by key matches only that text.
bool ShapeFileIndex(const std::string& type, int& index) {
  constexpr std::string_view prefix = "ShapeFile_";
  if (!std::string_view(type).starts_with(prefix)) return false;
  int number = 0;
  if (!TryParseInt(std::string_view(type).substr(prefix.size()), number) || number < 0)
    return false;
  // Forming the key again from the number rejects other spellings of it: "ShapeFile_07" parses as
  // 7, but the writer's text is "ShapeFile_7".
  if (type != ShapeFileType(static_cast<std::size_t>(number))) return false;
  // Set only on success, so the caller's variable is unchanged for a refused key.
  index = number;
  return true;
}

// The shapefiles are "ShapeFile_0" to "ShapeFile_<count - 1>", the first entry of each number
// winning. The count is believed only as far as the section holds entries, and the section is
// walked once: a damaged count costs nothing. An entry without a path names no file, and a
// path listed twice is one layer, so every file read here is a file to load or ask about.
std::vector<std::string> ReadShapeFiles(const CXmlDocument& document,
                                        const std::string& projectElement, int count) {
  // Covers a file saved without shapefiles as well as a negative count, so from here on count is
  // at least 1.
  if (count <= 0) return {};
  // Ordered by number, so the paths come out in the order of their numbers even if the entries are
  // shuffled in the file.
  std::map<int, std::string> byNumber;
  for (auto& [type, path] :
       document.GetKeyedValues(kRoot, projectElement, "SHPFILES", "Type", "Path")) {
    int number = 0;
    // emplace does nothing for a number already present, which lets the first entry win. With a
    // count of 2, the entries 0, 1 and 5 leave only 0 and 1.
    if (ShapeFileIndex(type, number) && number < count) byNumber.emplace(number, std::move(path));
  }
  std::vector<std::string> paths;
  std::set<std::string> listed;
  // insert copies the path into the set before it is moved into the result, so the order within
  // the condition matters. The paths "a.shp", "", "a.shp", "b.shp" give "a.shp", "b.shp";
  // positions in the result are therefore not the numbers in the file.
  for (auto& [number, path] : byNumber)
    if (!path.empty() && listed.insert(path).second) paths.push_back(std::move(path));
  return paths;
}

}  // namespace

// Writer and reader both call this, and the values are found only if both get the same element.
// With its blank replaced, "Lake 2" becomes "Project_Lake_2".
std::string ProjectElementName(const std::string& projectName) {
  std::string name = projectName;
  ReplaceBlanksWithUnderscores(projectName, name);
  name = "Project_" + name;
  // A name that still cannot be an XML element falls back to plain "Project", so all such projects
  // share one element name.
  return IsXmlName(name) ? name : "Project";
}

// Splits at the last dash, so "my-run-12" is case 12 and keeps its whole text as name. Text
// without a dash, an empty one included, stands for case 1 under the name CCaseFolders gives it.
void CaseFromMeshRun(const std::string& meshRun, std::string& caseName, int& caseNumber) {
  const std::size_t dash = meshRun.rfind('-');
  if (dash == std::string::npos) {
    caseName = CCaseFolders::CaseName(1);
    caseNumber = 1;
    return;
  }
  caseName = meshRun;
  caseNumber = ParseInt(std::string_view(meshRun).substr(dash + 1));
}

// Only a mesh path equal to the base path plus ".geo", compared as plain text, is redirected to
// the file of case 1. Any other path is returned as it is.
std::string ProjectFileMeshPath(const std::string& meshPath, const std::string& basePath) {
  if (meshPath != basePath + ".geo") return meshPath;
  return CCaseFolders(basePath).CaseFile(1, ".geo");
}

bool WriteProjectFile(const CProjectFileContent& content, const std::string& projectName,
                      const std::string& path) {
  CEntryList list;
  list.Open(kRoot);
  list.Open(ProjectElementName(projectName));
  AddFiles(list, content.files);
  AddView(list, content.view);
  AddGeneral(list, content.general);
  AddMeshBoundary(list, content.meshBoundary);
  AddContour(list, content.contour);
  AddVector(list, content.vector);
  AddLegend(list, content.legend);
  // Taken from the same vector that AddShapeFiles writes next, which keeps the stored count and
  // the entries in step.
  AddVariable(list, content.variable, static_cast<int>(content.shapeFiles.size()));
  AddShapeFiles(list, content.shapeFiles);
  // Closes the project element, and the next call closes the root; both were opened at the top and
  // span all sections.
  list.Close();
  list.Close();

  CXmlDocument document;
  // The document is complete before the file object exists, so a failed build never gets as far as
  // the output path.
  if (!list.BuildInto(document)) return false;
  CReplacementFile file(path);
  if (!file.IsOpen()) return false;
  file.Writer().Text(document.Text());
  // The write counts as done only if the commit succeeds; putting the text into the writer reports
  // nothing by itself.
  return file.Commit();
}

// Gives no value only when the document cannot be loaded. A missing section, key or project
// element is not reported as a failure; the lookups concerned are simply parsed as they come back.
std::optional<CProjectFileContent> ReadProjectFile(const std::string& path,
                                                   const std::string& projectName) {
  CXmlDocument document;
  document.Initialize(0);
  if (!document.Load(path)) return std::nullopt;
  const CValueReader in(document, ProjectElementName(projectName));

  CProjectFileContent content;
  ReadFiles(in, content.files);
  ReadView(in, content.view);
  // The table holds pointers into content.general, so assigning through value fills the switches
  // directly.
  for (const auto& [property, value] : GeneralSwitches(content.general))
    *value = in.DrawInt("GENERAL", property);
  ReadMeshBoundary(in, content.meshBoundary);
  ReadContour(in, content.contour);
  ReadVector(in, content.vector);
  ReadLegend(in, content.legend);
  ReadVariable(in, content.variable);
  // The count is only an upper limit for the numbers accepted; the paths come from the entries
  // actually present in the section.
  content.shapeFiles = ReadShapeFiles(document, ProjectElementName(projectName),
                                      in.DrawInt("VARIABLE", "NumShapeFile"));
  return content;
}
