/*
 * Defines the constructor and destructor where the sand-bag and cross-section classes are
 * complete, which the owning members of CViewState need to destroy their elements.
 */
#include "view/ViewState.h"

#include "model/CrossSectionLine.h"
#include "model/IdList.h"
#include "model/SandBagList.h"

CViewState::CViewState() = default;

CViewState::~CViewState() = default;
