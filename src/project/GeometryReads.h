#pragma once
// What the program knows of the geometry files it has read whole, so that opening a geometry
// and its case reads each file once however many checks and loads ask for it:
// - for each file read whole, its fingerprint (identity and the digest of its bytes, taken
//   while the reading streamed them), line 1, and whether the geometry check passed it. A check
//   of a file still as it was read passes without reading it again; a file whose bytes, read
//   raw, are those of one that passed, passes too (a case's copy of the project's mesh);
// - the mesh a check read for the activation that follows it, which the load then takes
//   instead of reading the file once more;
// - the mesh shown and the bytes it was loaded from, so that loading a file of the same bytes
//   takes over its arrays instead of parsing them again.
// A file is the one read only while its identity is unchanged and settled (FileIdentity.h);
// before it settles its bytes are read raw and compared. A record never stands for a file that
// changed: the user's edit between two reads is read.
//
// Owned by the project list, shared by its projects and the checks the view makes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/GeometryFile.h"
#include "io/FileFingerprint.h"
#include "project/GeometryArrays.h"

class CCaseDataList;
class CDataSet;
class CMeshBlock;

struct GeometryFileRecord {
  std::string path;  // as the reader was given it
  FileFingerprint fingerprint;
  GeometryHeader header;  // line 1
  // The geometry check found it a structured mesh of the expected layout in the right
  // orientation; a file only loaded was not judged so strictly.
  bool passedCheck = false;
};

class CGeometryReads {
 public:
  // A file read whole. A record of the same bytes keeps the check it passed.
  const GeometryFileRecord& Remember(const std::string& path, const FileFingerprint& fingerprint,
                                     const GeometryHeader& header, bool passedCheck);

  // The record of `path` while the file is still the one read; null otherwise.
  const GeometryFileRecord* FindUnchanged(const std::string& path);
  // What a check asks: the record of `path` as passed by the check, when the file is still as
  // read and passed, or holds the bytes of a file that passed. For a file without a record of
  // its own the bytes are read raw, when a file of its size passed; `forActivation` narrows
  // that to the staged or shown mesh, whose arrays a load can take, since otherwise the check
  // had better read the file whole and stage it.
  const GeometryFileRecord* FindPassed(const std::string& path, bool forActivation);
  // What a load asks: the record of `path` when the file is still as read, or when, read raw,
  // it holds the bytes of the staged or shown mesh. Valid until the next record is made.
  const GeometryFileRecord* FindBytesOf(const std::string& path);
  // The check passed `path` and the file has changed since: a load then reads it by the
  // check's rules, so that a fault gives the check's message.
  bool ChangedSinceCheck(const std::string& path);

  // The arrays a check read for the activation that follows; a later staging or any load ends
  // the stage.
  void Stage(GeometryArrays arrays, const ContentDigestValue& fileDigest);
  // The staged arrays when they were read from these bytes; the stage is empty afterwards.
  std::optional<GeometryArrays> TakeStaged(const ContentDigestValue& fileDigest);
  void DropStaged();

  // The mesh just loaded into the store under meshName, from a file of these bytes.
  void SetShownMesh(const CMeshBlock& mesh, const CDataSet& data, const std::string& meshName,
                    const GeometryFileRecord& source);
  struct FoundMesh {
    CMeshBlock* mesh = nullptr;
    CDataSet* data = nullptr;
    GeometryHeader header;
  };
  // The shown mesh, when it is named meshName, was loaded from these bytes, and its nodes and
  // initial values are still as loaded: what a load of the same bytes takes its arrays from
  // (GeometryArrays::TakeFrom). `store` is searched for it, since it may have gone.
  std::optional<FoundMesh> FindShownMesh(CCaseDataList& store, const std::string& meshName,
                                         const ContentDigestValue& fileDigest) const;

 private:
  struct ShownMesh {
    const CMeshBlock* mesh = nullptr;  // compared, never followed until found in the store
    std::string meshName;
    GeometryFileRecord source;
    GeometryArrays::Revisions revisions;  // of the mesh as loaded
  };
  struct StagedArrays {
    GeometryArrays arrays;
    ContentDigestValue fileDigest;
  };

  // Enough for a project's own mesh and those of its cases; the oldest goes first.
  static constexpr std::size_t kMostRecords = 16;

  GeometryFileRecord* RecordOf(const std::string& path);
  bool IsStillAsRead(GeometryFileRecord& record);
  // Where bytes come from that a path without a record may hold.
  enum class Sources { PassedFiles, Takeable };
  // The line 1 and check of bytes that the source knows, when `digest` is theirs.
  std::optional<GeometryFileRecord> KnownBytes(const ContentDigestValue& digest,
                                               Sources sources) const;
  bool SourceHasSize(std::uint64_t size, Sources sources) const;
  // `path` read raw and remembered, when the source holds its bytes.
  const GeometryFileRecord* FindSameBytes(const std::string& path, Sources sources);

  std::vector<GeometryFileRecord> m_records;
  std::optional<StagedArrays> m_stage;
  std::optional<ShownMesh> m_shown;
};
