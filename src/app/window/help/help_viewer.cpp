/*
 * Shows local HTML pages in a dialog that is hidden rather than destroyed on closing. Contents and
 * keyword requests both end in ShowPage, which loads the file or a notice and brings the window to
 * the front.
 */
#include "app/window/help/help_viewer.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/window/help/help_topics.h"

namespace curvella {

HelpViewer::HelpViewer(const QDir& helpFolder, QWidget* parent)
    : QDialog(parent), folder_(helpFolder), browser_(new QTextBrowser(this)) {
  setObjectName("HelpViewer");
  setWindowTitle("Curvella Help");
  browser_->setObjectName("HelpBrowser");
  browser_->setSearchPaths({folder_.absolutePath()});
  // Web links open in the system's browser; links between local pages stay in this window.
  browser_->setOpenExternalLinks(true);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("HelpClose");
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(560, 480);
}

void HelpViewer::ShowContents() { ShowPage(QString::fromLatin1(HelpContentsPage)); }

void HelpViewer::ShowKeyword(const QString& keyword) {
  ShowPage(QString::fromLatin1(FindHelpPage(keyword.toStdString())));
}

void HelpViewer::ShowPage(const QString& page) {
  const QString path = folder_.filePath(page);
  if (QFileInfo::exists(path)) {
    browser_->setSource(QUrl::fromLocalFile(path));
  } else {
    // A missing page still opens the window, with a plain notice.
    browser_->setHtml(QString("<p>The help page %1 was not found in %2.</p>")
                          .arg(page.toHtmlEscaped(), folder_.absolutePath().toHtmlEscaped()));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace curvella
