#pragma once
// A file's identity together with the digest of all its bytes: what a reader remembers of a
// file it read whole, and what tells, without parsing, that another file holds the same bytes.

#include <optional>
#include <string>

#include "io/ContentDigest.h"
#include "io/FileIdentity.h"

struct FileFingerprint {
  FileIdentity identity;
  ContentDigestValue digest;
  // The file had settled when its reading ended (IsSettled): a later change of it shows in its
  // identity. An unsettled file is the one read only while its bytes are.
  bool settled = false;

  bool SameFileAndBytes(const FileFingerprint& other) const {
    return identity == other.identity && digest == other.digest;
  }
};

// Reads the whole file raw, in large blocks, which costs a small part of parsing it. Nothing
// when it cannot be opened or read to its end, or when it changed while it was read.
std::optional<FileFingerprint> FingerprintOfFile(const std::string& path);
