/*
 * Shows message boxes and file dialogs through Qt and hands back plain answers. Message maps the
 * icon and button enums to Qt's, runs a modal box and maps the pressed button back. The two file
 * methods trim the filter first, and pass the chosen path through Chosen, where an empty path
 * becomes an empty optional. Box texts are converted with FromCodePage, whereas folders, filters
 * and paths travel as UTF-8.
 */
#include "platform/qt_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "platform/code_page.h"

namespace curvella {

namespace {

QMessageBox::Icon ToQtIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
  }
  // None leaves the switch by break, so it shares this return with a value outside the enum.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

}  // namespace

PromptAnswer QtPrompts::Message(const std::string& text, const std::string& title, PromptIcon icon,
                                PromptButtons buttons) {
  QMessageBox box(ToQtIcon(icon), FromCodePage(title), FromCodePage(text), ToQtButtons(buttons), parent_);
  switch (box.exec()) {
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    // Ok is the only other button ToQtButtons can offer. Closing a box without pressing a button
    // counts as its escape button: Cancel where there is one, No for a Yes/No box.
    default: return PromptAnswer::Ok;
  }
}

namespace {

// "Curvella Equations (*.txt)|*.txt" style filters become Qt's form.
QString QtFilter(const std::string& filter) {
  const QString f = QString::fromStdString(filter);
  // Keeps the text before the first '|', so "Curvella Equations (*.txt)|*.txt" gives "Curvella
  // Equations (*.txt)"; Qt reads the pattern from the brackets. A filter without '|' passes
  // unchanged.
  return f.section('|', 0, 0);
}

std::optional<std::string> Chosen(const QString& path) {
  // Qt reports a cancelled dialog as an empty path.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

std::optional<std::string> QtPrompts::OpenFileName(const std::string& filter, const std::string& folder) {
  return Chosen(QFileDialog::getOpenFileName(parent_, QString(), QString::fromStdString(folder), QtFilter(filter)));
}

std::optional<std::string> QtPrompts::SaveFileName(const std::string& filter, const std::string& folder,
                                                   const std::string& defaultSuffix) {
  QFileDialog dialog(parent_, QString(), QString::fromStdString(folder), QtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Set before the dialog runs, so the suffix holds even if the user never changes the type.
  dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
  // A name typed without a suffix takes the one of the chosen type.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
    // Takes the first pattern only: "Images (*.png *.jpg)" gives "png". A type such as "All (*)"
    // has no match and keeps the earlier suffix.
    static const QRegularExpression firstSuffix(R"(\*\.(\w+))");
    if (const auto match = firstSuffix.match(chosen); match.hasMatch()) dialog.setDefaultSuffix(match.captured(1));
  });
  // Keeps Qt's own question before an existing file is chosen, so callers get a name the user has
  // confirmed.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().front());
}

}  // namespace curvella
