/*
 * Tells whether a geometry file still holds bytes that were read before, by asking a list of file
 * records, one staged set of arrays and the mesh last shown. The questions run from cheap to dear:
 * first the file's identity, then its size against the known ones, and a raw read for the digest
 * only when these leave it open. Known bytes found under another path are remembered there, so the
 * next question can end at the identity. A check stages its arrays, and the load that follows
 * claims them by digest. Record pointers lead into the list and hold only until Remember runs
 * again.
 */
#include "project/GeometryReads.h"

#include <algorithm>
#include <filesystem>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/MeshBlock.h"

namespace {

// One spelling per file: "a/./b.geo" and "a/b.geo" are the same record.
std::string Normal(const std::string& path) {
  // Works on the text alone: the file need not exist, links are not followed, and a relative and
  // an absolute path to one file stay two records.
  return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

GeometryFileRecord* CGeometryReads::RecordOf(const std::string& path) {
  const std::string normal = Normal(path);
  for (GeometryFileRecord& record : m_records)
    if (record.path == normal) return &record;
  return nullptr;
}

const GeometryFileRecord& CGeometryReads::Remember(const std::string& path,
                                                   const FileFingerprint& fingerprint,
                                                   const GeometryHeader& header, bool passedCheck) {
  GeometryFileRecord* record = RecordOf(path);
  // For the same file and bytes the two flags only ever rise, so a plain load that passes false
  // does not take away an earlier check. Changed bytes fall through and replace the whole record,
  // its passed check included.
  if (record && record->fingerprint.SameFileAndBytes(fingerprint)) {
    record->fingerprint.settled = record->fingerprint.settled || fingerprint.settled;
    record->passedCheck = record->passedCheck || passedCheck;
    return *record;
  }
  if (!record) {
    // The front record is the one made first, not the one used least: a record replaced in place
    // keeps its position. Erasing shifts the others, which makes pointers handed out earlier
    // useless.
    if (m_records.size() == kMostRecords) m_records.erase(m_records.begin());
    record = &m_records.emplace_back();
  }
  *record = {Normal(path), fingerprint, header, passedCheck};
  return *record;
}

// Unchanged and settled, or, before the file settled, the same bytes read raw again.
bool CGeometryReads::IsStillAsRead(GeometryFileRecord& record) {
  const std::optional<FileIdentity> now = FileIdentityOf(record.path);
  if (!now || *now != record.fingerprint.identity) return false;
  if (record.fingerprint.settled) return true;
  // An unsettled identity is not proof enough, so the bytes are read again. Once that read reports
  // the file settled, later calls return above without reading.
  const std::optional<FileFingerprint> again = FingerprintOfFile(record.path);
  if (!again || !again->SameFileAndBytes(record.fingerprint)) return false;
  record.fingerprint.settled = again->settled;
  return true;
}

const GeometryFileRecord* CGeometryReads::FindUnchanged(const std::string& path) {
  GeometryFileRecord* record = RecordOf(path);
  return record && IsStillAsRead(*record) ? record : nullptr;
}

// A file that has been deleted counts as changed; one without a record, or whose record never
// passed, does not.
bool CGeometryReads::ChangedSinceCheck(const std::string& path) {
  GeometryFileRecord* record = RecordOf(path);
  return record && record->passedCheck && !IsStillAsRead(*record);
}

std::optional<GeometryFileRecord> CGeometryReads::KnownBytes(const ContentDigestValue& digest,
                                                             Sources sources) const {
  if (sources == Sources::PassedFiles) {
    for (const GeometryFileRecord& record : m_records)
      if (record.passedCheck && record.fingerprint.digest == digest) return record;
  }
  if (m_stage && m_stage->fileDigest == digest) {
    GeometryFileRecord staged;
    staged.header = m_stage->arrays.header;
    staged.passedCheck = true;  // only a check that passed stages
    return staged;
  }
  if (m_shown && m_shown->source.fingerprint.digest == digest &&
      (m_shown->source.passedCheck || sources == Sources::Takeable))
    return m_shown->source;
  return std::nullopt;
}

// Must accept the same sources as KnownBytes, or bytes known there would never be looked for. With
// known lengths of 1000 and 2000, a file of 1500 bytes is ruled out unread.
bool CGeometryReads::SourceHasSize(std::uint64_t size, Sources sources) const {
  if (sources == Sources::PassedFiles &&
      std::any_of(m_records.begin(), m_records.end(), [size](const GeometryFileRecord& record) {
        return record.passedCheck && record.fingerprint.digest.length == size;
      }))
    return true;
  if (m_stage && m_stage->fileDigest.length == size) return true;
  return m_shown && m_shown->source.fingerprint.digest.length == size &&
         (m_shown->source.passedCheck || sources == Sources::Takeable);
}

const GeometryFileRecord* CGeometryReads::FindSameBytes(const std::string& path, Sources sources) {
  const std::optional<FileIdentity> identity = FileIdentityOf(path);
  if (!identity || !SourceHasSize(identity->size, sources)) return nullptr;
  const std::optional<FileFingerprint> fingerprint = FingerprintOfFile(path);
  if (!fingerprint) return nullptr;
  // Has to be a copy, as Remember may erase or overwrite the very record these values came from.
  const std::optional<GeometryFileRecord> known = KnownBytes(fingerprint->digest, sources);
  if (!known) return nullptr;
  return &Remember(path, *fingerprint, known->header, known->passedCheck);
}

const GeometryFileRecord* CGeometryReads::FindPassed(const std::string& path, bool forActivation) {
  const Sources sources = forActivation ? Sources::Takeable : Sources::PassedFiles;
  GeometryFileRecord* own = RecordOf(path);
  if (!own || !IsStillAsRead(*own)) {
    const GeometryFileRecord* same = FindSameBytes(path, sources);
    // Among takeable sources the shown mesh may have been loaded without passing the check, so a
    // match of bytes alone is not enough.
    return same && same->passedCheck ? same : nullptr;
  }
  if (!own->passedCheck) {
    // The digest is already at hand, so all passed files can be asked without reading, even for an
    // activation. The pointer stays good because KnownBytes adds no record.
    const std::optional<GeometryFileRecord> known =
        KnownBytes(own->fingerprint.digest, Sources::PassedFiles);
    own->passedCheck = known && known->passedCheck;
  }
  return own->passedCheck ? own : nullptr;
}

const GeometryFileRecord* CGeometryReads::FindBytesOf(const std::string& path) {
  if (const GeometryFileRecord* own = FindUnchanged(path)) return own;
  return FindSameBytes(path, Sources::Takeable);
}

void CGeometryReads::Stage(GeometryArrays arrays, const ContentDigestValue& fileDigest) {
  m_stage.reset();  // the old arrays go before the new ones are kept
  m_stage = {std::move(arrays), fileDigest};
}

std::optional<GeometryArrays> CGeometryReads::TakeStaged(const ContentDigestValue& fileDigest) {
  std::optional<GeometryArrays> taken;
  if (m_stage && m_stage->fileDigest == fileDigest) taken = std::move(m_stage->arrays);
  // Empties the stage on a mismatch too, so a second call with the same digest gets nothing.
  m_stage.reset();
  return taken;
}

void CGeometryReads::DropStaged() { m_stage.reset(); }

void CGeometryReads::SetShownMesh(const CMeshBlock& mesh, const CDataSet& data,
                                  const std::string& meshName, const GeometryFileRecord& source) {
  m_shown = {&mesh, meshName, source, GeometryArrays::RevisionsOf(mesh, data)};
}

std::optional<CGeometryReads::FoundMesh> CGeometryReads::FindShownMesh(
    CCaseDataList& store, const std::string& meshName, const ContentDigestValue& fileDigest) const {
  if (!m_shown || m_shown->meshName != meshName || m_shown->source.fingerprint.digest != fileDigest)
    return std::nullopt;
  for (const auto& caseData : store.Cases()) {
    // The stored address is only compared with meshes the store still holds, so a mesh that has
    // gone is not touched.
    CMeshBlock* mesh = caseData->PeekMeshBlock(meshName);
    CDataSet* data = caseData->PeekDataSet(meshName);
    if (!mesh || mesh != m_shown->mesh || !data) continue;
    // Nodes or values edited since the load no longer match the file, and the search ends without
    // a mesh.
    if (!GeometryArrays::CanTakeFrom(*mesh, *data) ||
        GeometryArrays::RevisionsOf(*mesh, *data) != m_shown->revisions)
      return std::nullopt;
    return FoundMesh{mesh, data, m_shown->source.header};
  }
  return std::nullopt;
}
