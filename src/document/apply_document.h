#pragma once
// Puts an opened document into the workspace, and takes the document to
// save out of it.
#include "document/document_slice.h"
#include "document/equation_document.h"
#include "plot/settings/style_schemes.h"

namespace curvella {

// Empties every slot (unticked, default styles), then fills boxes 0.. from
// the document, ticking each, and applies its axis setup when it has one.
void ApplyDocument(DocumentSlice slice, const EquationDocument& doc);

DrawAtt DrawAttFromFile(const StoredDrawAtt& stored);
StoredDrawAtt DrawAttToFile(const DrawAtt& att);

}  // namespace curvella
