#pragma once
// A 3D flow history record cut straight into the plane families of the main data set
// (PlaneResults3D.h), for playing: each column's levels go into the K-I plane of its row and
// the I-J planes of its levels as they are decoded, with every range found on the way, and the
// J-K planes are cut from the K-I ones. Every plane is written once and nothing is staged but
// the column values; a large grid is cut in chunks of rows (then of J-K planes) side by side,
// each keeping its own ranges, merged in row order. The planes end as BuildFlowPlanes leaves
// them from the staged record.

#include <array>
#include <cstdint>
#include <span>

#include "formats/Flow3DHistoryRecord.h"
#include "project/Case3DResults.h"

class CDataSet;

// The record's column values into `staged.columns` (the depth and total shear with them, dead
// columns 0) with the column ranges, the beds and the quantities' ranges over the active
// columns; the seven quantities' planes take the record's values (dead columns 0), their own
// value ranges and, as display and third range, `overall`'s when given, else the frame's
// range of the quantity. `active` lists the record's columns in ascending order. False, with no
// value changed, when a plane entry cannot be had (the staged build then makes what it can).
bool DecodeFlow3DFrameIntoPlanes(CDataSet& data, const PlaneGrid& grid, const std::uint8_t* record,
                                 const Flow3DRecordLayout& layout,
                                 std::span<const std::uint32_t> active, Flow3DStaged& staged,
                                 const std::array<PlaneRange, kFlow3DQuantities>* overall,
                                 double time);
