#include "app/window/panels/menu_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

#include "app/artwork/icon_art.h"
#include "app/window/panels/image_button.h"

namespace curvella {
namespace {

void MovePointerOver(ImageButton& button) {
  const QPointF at(5, 5);
  QMouseEvent move(QEvent::MouseMove, at, button.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &move);
}

// A pointer move over a button reaches the button only; passed on to its
// row it would undo the hover look at once.
TEST(MenuPanel, MovingOverAButtonShowsItsHintAndHoverLook) {
  MenuPanel panel;
  panel.show();
  auto* button = panel.findChild<ImageButton*>("MenuButton(2)");
  ASSERT_NE(button, nullptr);
  MovePointerOver(*button);
  EXPECT_EQ(panel.findChild<QLabel*>("HintLine")->text(), "SAVE current file");
  EXPECT_EQ(button->look(), ButtonLook::Hover);
}

TEST(MenuPanel, LeavingAButtonClearsTheHintLine) {
  MenuPanel panel;
  panel.show();
  auto* button = panel.findChild<ImageButton*>("MenuButton(2)");
  ASSERT_NE(button, nullptr);
  MovePointerOver(*button);
  ASSERT_EQ(panel.hintLine()->text(), "SAVE current file");
  // Left for a place that does not watch the pointer (the information panel).
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  EXPECT_EQ(panel.hintLine()->text(), "");
  EXPECT_EQ(button->look(), ButtonLook::Normal);
}

QImage Grabbed(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// The picture export came after the four rows of seven; it shows in the File
// row right after Save As, with a picture of its own.
TEST(MenuPanel, ThePictureExportSitsInTheFileRowAfterSaveAs) {
  MenuPanel panel;
  panel.LoadPictures(QDir(QStringLiteral("no-such-folder")));
  panel.show();
  auto* saveAs = panel.findChild<ImageButton*>("MenuButton(3)");
  auto* picture = panel.findChild<ImageButton*>("MenuButton(28)");
  auto* help = panel.findChild<ImageButton*>("MenuButton(4)");
  ASSERT_TRUE(saveAs && picture && help);
  EXPECT_EQ(picture->parentWidget()->objectName(), "MenuRow(0)");
  EXPECT_TRUE(picture->isVisible());
  EXPECT_LT(saveAs->x(), picture->x());
  EXPECT_LT(picture->x(), help->x());
  MovePointerOver(*picture);
  EXPECT_EQ(panel.hintLine()->text(), "SAVE PICTURE of the graph");
  EXPECT_NE(Grabbed(*picture), Grabbed(*help));
}

struct ButtonCase {
  const char* name;
  int button;
  MenuCommand command;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class MenuPanelClick : public ::testing::TestWithParam<ButtonCase> {};

// The command travels by name from the button the user clicked.
TEST_P(MenuPanelClick, SendsTheCommandOfTheButton) {
  const ButtonCase& c = GetParam();
  MenuPanel panel;
  std::vector<MenuCommand> sent;
  QObject::connect(&panel, &MenuPanel::commandRequested, [&](MenuCommand command) { sent.push_back(command); });
  auto* button = panel.findChild<ImageButton*>(QString("MenuButton(%1)").arg(c.button));
  ASSERT_NE(button, nullptr);
  button->click();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], c.command);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuPanelClick,
                         ::testing::Values(
                             // First and last of the file row: the row's start and its end both map.
                             ButtonCase{"New", 0, MenuCommand::NewFile}, ButtonCase{"About", 6, MenuCommand::ShowAbout},
                             // Range sits among the settings buttons but the view runs it.
                             ButtonCase{"Range", 10, MenuCommand::RangeSetup},
                             // A tool switch and the last button with a command.
                             ButtonCase{"Trace", 14, MenuCommand::TraceGraph},
                             ButtonCase{"Distance", 22, MenuCommand::PointDistance},
                             // The Points row's own tools, first and last.
                             ButtonCase{"Roots", 23, MenuCommand::PointRoots},
                             ButtonCase{"ClearPoints", 27, MenuCommand::PointsClear},
                             ButtonCase{"SavePicture", 28, MenuCommand::SavePicture}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
