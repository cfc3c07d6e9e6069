#pragma once
// The File commands without the window: their fixed texts, the document
// that Save writes, and how an opened file's axis setup is taken in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_slice.h"
#include "document/equation_document.h"
#include "view/axis_settings.h"

namespace curvella {

inline constexpr const char* EquationFileFilter = "Curvella Equations (*.txt)|*.txt";
inline constexpr const char* EquationFileSuffix = "txt";
// Beside the program; the file dialogs start there.
inline constexpr const char* DocFolderName = "Doc";

inline constexpr const char* NewFileQuestion = "Creating new file ... Are you sure?";
inline constexpr const char* NewFileTitle = "New";
inline constexpr const char* OpenFileQuestion = "Opening new file ... Are you sure?";
inline constexpr const char* OpenFileTitle = "Open";
inline constexpr const char* SavingText = "Saving ...";
inline constexpr const char* OpeningText = "Opening ...";
inline constexpr const char* ErrorOpeningText = "Error Opening File!";
inline constexpr const char* ErrorSavingText = "Error Saving File!";
inline constexpr const char* FileErrorTitle = "Curvella";
inline constexpr const char* NoFileNameText = "File Name:  None";
inline constexpr const char* ExitQuestion = "Exiting Curvella... Are you sure?";
// Yes saves first, No goes on without saving, Cancel stays.
inline constexpr const char* ExitChangedQuestion =
    "Exiting Curvella...\n\nThe equations have changed since they were opened or saved. Save them before "
    "exiting?";
inline constexpr const char* NewFileChangedQuestion =
    "Creating new file ...\n\nThe equations have changed since they were opened or saved. Save them first?";
inline constexpr const char* OpenFileChangedQuestion =
    "Opening new file ...\n\nThe equations have changed since they were opened or saved. Save them first?";
inline constexpr const char* ExitTitle = "Exit";

std::string FileNamePanelText(std::string_view name);

// The file a drop on the window opens: a single local file (paths of other
// places are empty) named as the Open dialog offers them.
std::optional<std::string> DroppedEquationFile(const std::vector<std::string>& paths);

// What Save writes: every shown box in index order, read back from its
// storedLine, with its 2D and 3D styles, and the axis setup list (a fresh
// OK snapshot of the axis settings when none was ever taken) holding the
// view on show. Empty when a shown box's line does not read back as a box.
std::optional<EquationDocument> CollectEquationDocument(const DocumentSlice& slice);

// The list with the view on show in the fields an older reader knows: the
// centre the view has now, and at a zoom other than 1 the units times the
// zoom, so the file opens at zoom 1 showing the same view.
AxisAttList WithViewOnShow(AxisAttList att, const AxisSettings& axis, double zoomScale);

// An opened AXIS_SETUP block: the values read replace entries 0.. of the
// list (later entries keep theirs) and are applied to the axis settings.
void ApplyAxisSetup(const std::vector<std::string>& values, AxisAttList& att, AxisSettings& axis);

}  // namespace curvella
