/*
 * Defines the special members here, where the id list type is complete.
 */
#include "view/PlaneState.h"

#include "model/IdList.h"

CPlaneState::CPlaneState() = default;

CPlaneState::~CPlaneState() = default;
