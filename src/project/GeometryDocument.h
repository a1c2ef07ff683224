#pragma once
// What a geometry file opened from the window stands for. Whichever way a file comes in (File >
// Open Geometry File, a recent file, a dropped file, the command line), the path is vetted here
// before anything is loaded: files of the wrong type are refused, a geometry inside a case
// folder is redirected to its project's own geometry, blanks are taken out of the file name,
// and the geometry file is checked. An accepted open leaves the settings reset, holding the
// project base path that the view then loads; a refused one leaves them as they were, so the
// project shown so far stays, with its edits still to be saved.

#include <functional>
#include <string>

class CGeometryReads;

class CGeometryDocument {
 public:
  CGeometryDocument() = default;
  virtual ~CGeometryDocument() = default;

  // Runs once an open is accepted, with the settings of the project shown so far still in
  // place, before the new project's settings take their place: there the shown project's file
  // is written.
  void SetSaveShownProject(std::function<void()> save) { m_saveShownProject = std::move(save); }
  // What the view's project list knows of the geometry files read: the check of an accepted
  // geometry then leaves its mesh for the view's load, which reads the file no more. Null (as
  // at the start) checks without it.
  void SetGeometryReads(CGeometryReads* reads) { m_reads = reads; }

  // path: the file chosen, '/' or '\' between folders. True when the project base path of the
  // settings is the project to load. Every refusal has been told to the user.
  bool OnOpenDocument(const std::string& path);

  // The file that stands for the project after the last accepted open: the path opened, or its
  // new name once the blanks are gone.
  const std::string& GetOpenedPath() const { return m_openedPath; }

 protected:
  // Gives `from` the name `to`, never replacing a file of that name; false when it did not
  // move.
  virtual bool MoveFile(const std::string& from, const std::string& to);

 private:
  // The vetting proper, on reset settings: true leaves them as the new project's, and
  // `opened` the file that stands for it.
  bool Vet(const std::string& path, std::string& opened);
  bool PassesGeometryCheck(const std::string& base) const;

  std::function<void()> m_saveShownProject;
  CGeometryReads* m_reads = nullptr;
  std::string m_openedPath;
};
