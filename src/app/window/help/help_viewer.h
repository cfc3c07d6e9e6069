#pragma once
// The help window: the program's HTML pages in a browser, opened at the
// contents or at the page of a keyword.
#include <QDialog>
#include <QDir>

class QTextBrowser;

namespace curvella {

class HelpViewer : public QDialog {
  Q_OBJECT
 public:
  HelpViewer(const QDir& helpFolder, QWidget* parent = nullptr);

  void ShowContents();
  void ShowKeyword(const QString& keyword);

  QTextBrowser* browser() const { return browser_; }

 private:
  void ShowPage(const QString& page);

  QDir folder_;
  QTextBrowser* browser_;
};

}  // namespace curvella
