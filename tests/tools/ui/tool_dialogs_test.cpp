/*
 * Drives the tool dialogs through their controls, found by object name and filled or clicked as a
 * user would, then checks the controls, the shared state and the recorded prompts. The dialogs
 * work on the fixture's own state, so the effect of a button can be read there directly. Signals
 * are only counted by spies. The value table fills its rows in slices while the event loop runs,
 * so tests that need all rows wait for it first.
 */
#include <gtest/gtest.h>

#include "support/find_control.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "support/tools_fixture.h"
#include "tools/area_tool.h"
#include "tools/ui/area_form.h"
#include "tools/ui/matrix_dialog.h"
#include "tools/ui/rotate_dial.h"
#include "tools/ui/rotate_dialog.h"
#include "tools/ui/search_value_dialog.h"
#include "tools/ui/value_table_dialog.h"
#include "tools/ui/value_table_model.h"

namespace curvella {
namespace {

using testing::ToolsFixture;

using testing::Find;

// Sends a mouse event rather than calling click(); a disabled button ignores it, and the checks
// that follow would fail.
void Click(QWidget& dialog, const char* name) {
  QTest::mouseClick(Find<QPushButton>(dialog, QString::fromLatin1(name)), Qt::LeftButton);
}

TEST(AreaFormDialog, CancelBringsBackTheSavedWidth) {
  ToolsFixture t;
  AreaForm form(t.tools.Area, t.prompts);
  form.show();
  auto* width = Find<QLineEdit>(form, QStringLiteral("Text1(0)"));
  EXPECT_EQ(width->text(), QStringLiteral("0.01"));
  EXPECT_TRUE(Find<QRadioButton>(form, QStringLiteral("Option1(0)"))->isChecked());

  // A text that is no number is refused and the form stays open, so the entry can be corrected.
  width->setText(QStringLiteral("abc"));
  Click(form, "Command1");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid values for Area attributes!"});

  // 0.5 would be a valid width, so the return to 0.01 is due to Cancel and not to a refused entry.
  width->setText(QStringLiteral("0.5"));
  Click(form, "Command2");
  EXPECT_EQ(form.tag(), QStringLiteral("CANCEL"));
  // The form is hidden, not destroyed; its fields can still be read and already hold the saved
  // width for the next showing.
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(width->text(), QStringLiteral("0.01"));
}

TEST(ValueTableDialog, FillsRowsWithoutBlockingAndCopies) {
  ToolsFixture t;
  t.range.text = {"-1", "1", "-1", "1", "-5", "5"};
  ASSERT_TRUE(t.Compile("y=2x"));
  QString copied;
  auto dialog = ValueTable::Open({t.equations, t.eval, t.view, t.range}, t.prompts, nullptr,
                                 [&](const QString& text) { copied = text; });
  ASSERT_TRUE(dialog);
  // In 2D the y values follow from x, so the lower limit of y is of no use and its field is
  // locked.
  EXPECT_FALSE(Find<QLineEdit>(*dialog, QStringLiteral("XX(2)"))->isEnabled());
  EXPECT_EQ(Find<QComboBox>(*dialog, QStringLiteral("Combo1"))->currentText(), QStringLiteral("0.1"));

  // A step of 0.1 would give 21 values of x; 0.5 gives -1, -0.5, 0, 0.5 and 1, and GridRows counts
  // the header as a sixth row.
  Find<QComboBox>(*dialog, QStringLiteral("Combo1"))->setEditText(QStringLiteral("0.5"));
  Click(*dialog, "RefreshCommand");
  QSignalSpy finished(dialog.get(), &ValueTable::computationFinished);
  // The rows may be finished already. Waiting then for a signal that has been sent would run into
  // the time limit, hence the look at Running() first.
  if (dialog->Running()) ASSERT_TRUE(finished.wait(5000));
  EXPECT_EQ(dialog->GridRows(), 6);
  Click(*dialog, "CopyCommand");
  // A tab follows each cell, the last one of a row included, and a "\r\n" ends each row.
  EXPECT_EQ(copied, QStringLiteral("X-Value\tY-Value\t\r\n-1\t-2\t\r\n-0.5\t-1\t\r\n0\t0\t\r\n0.5\t1\t\r\n1\t2\t\r\n"));

  QSignalSpy help(dialog.get(), &ValueTable::helpRequested);
  Click(*dialog, "Command4");
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help[0][0].toString(), QStringLiteral("Value Table"));
}

TEST(ValueTableDialog, RefreshWhileRunningCancels) {
  ToolsFixture t;
  // At the starting step of 0.1, the 20000 units of x make 200001 rows, far too many to be done
  // before the button is pressed.
  t.range.text = {"-10000", "10000", "-1", "1", "-5", "5"};
  ASSERT_TRUE(t.Compile("y=x"));
  auto dialog = ValueTable::Open({t.equations, t.eval, t.view, t.range}, t.prompts, nullptr, [](const QString&) {});
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(dialog->Running());  // 200001 rows take many slices
  auto* refresh = Find<QPushButton>(*dialog, QStringLiteral("RefreshCommand"));
  EXPECT_EQ(refresh->text(), QStringLiteral("Cancel"));
  // One button both starts and cancels, and its label tells which. click() acts before it returns,
  // so the checks below need no wait.
  refresh->click();
  EXPECT_FALSE(dialog->Running());
  EXPECT_EQ(refresh->text(), QStringLiteral("Refresh"));
  // Fewer rows than the full count shows that the work stopped midway.
  EXPECT_LT(dialog->Table().FilledRows(), 200001);
}

TEST(ValueTableDialog, ListsTheRangeItsFieldsShowAfterZoomOut) {
  ToolsFixture t;
  // The zoom makes the plotted range differ from the typed one; the table has to follow the -1 to
  // 1 shown in its fields.
  t.view.ZoomScale = 2;
  t.range.text = {"-1", "1", "-1", "1", "-5", "5"};
  ASSERT_TRUE(t.Compile("z=x+y"));
  QString copied;
  auto dialog = ValueTable::Open({t.equations, t.eval, t.view, t.range}, t.prompts, nullptr,
                                 [&](const QString& text) { copied = text; });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Find<QLineEdit>(*dialog, QStringLiteral("XX(0)"))->text(), QStringLiteral("-1"));
  EXPECT_EQ(Find<QLineEdit>(*dialog, QStringLiteral("XX(1)"))->text(), QStringLiteral("1"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Running(); }, 5000));
  // Nine points under the header, and no empty row after them.
  EXPECT_EQ(dialog->GridRows(), 10);
  Click(*dialog, "CopyCommand");
  QString expected = QStringLiteral("X-Value\tY-Value\tZ-Value\t\r\n");
  // The order of rows matters: x is the outer loop, and y runs through -1, 0 and 1 for each x.
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) expected += QStringLiteral("%1\t%2\t%3\t\r\n").arg(x).arg(y).arg(x + y);
  EXPECT_EQ(copied, expected);
}

TEST(SearchValueDialog, FindsTheMissingValueIn2D) {
  ToolsFixture t;
  ASSERT_TRUE(t.Compile("y=x^(2)"));
  SearchValue dialog({t.equations, t.eval, t.view, t.axis}, t.prompts);
  EXPECT_TRUE(Find<QLineEdit>(dialog, QStringLiteral("Text3"))->isHidden());
  // Text1 is x and Text2 is y; the field left empty is the one computed, here 3 squared.
  Find<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("3"));
  Click(dialog, "Command1");
  EXPECT_EQ(Find<QLineEdit>(dialog, QStringLiteral("Text2"))->text(), QStringLiteral("9"));

  QSignalSpy centre(&dialog, &SearchValue::makeCenterRequested);
  // The dialog stores the new centre itself, as text, and the signal only reports that it did.
  Click(dialog, "Command2");
  EXPECT_EQ(centre.count(), 1);
  EXPECT_EQ(t.axis.centerX, "3");
  EXPECT_EQ(t.axis.centerY, "9");
}

TEST(SearchValueDialog, ShowsTheRootToTheDigitsItHolds) {
  ToolsFixture t;
  ASSERT_TRUE(t.Compile("y=x/3+sin(x)"));
  SearchValue dialog({t.equations, t.eval, t.view, t.axis}, t.prompts);
  // Only y is given, so x must be found by solving the equation. The expected text is the root
  // rounded to 15 decimals, about as many as a double can hold.
  Find<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("1"));
  Click(dialog, "Command1");
  // x/3 + sin x = 1 at 0.81559641204554125990...
  EXPECT_EQ(Find<QLineEdit>(dialog, QStringLiteral("Text1"))->text(), QStringLiteral("0.815596412045541"));
  EXPECT_TRUE(t.prompts.messages.empty());
}

TEST(RotateDialogTest, DialClickSetsTheAngleAndOkRotates) {
  ToolsFixture t;
  RotateDialog dialog(t.transform, t.view, t.equations, t.prompts);
  dialog.show();
  auto* dial = Find<RotateDial>(dialog, QStringLiteral("Dial(0)"));
  const QPointF c = dial->centre();
  // Straight up from the centre reads as 90 degrees; screen y grows downwards, hence the minus.
  QTest::mouseClick(dial, Qt::LeftButton, {}, QPoint(static_cast<int>(c.x()), static_cast<int>(c.y()) - 20));
  EXPECT_EQ(Find<QLineEdit>(dialog, QStringLiteral("Text1(0)"))->text(), QStringLiteral("90"));

  QSignalSpy draw(&dialog, &RotateDialog::drawRequested);
  Click(dialog, "OkCommand");
  // M[3] is the share of x in the new y, the sine of the angle, so a quarter turn makes it 1.
  EXPECT_NEAR(t.transform.M[3], 1, 1e-12);
  EXPECT_NE(t.transform.Transform2DOn, 0);
  EXPECT_EQ(draw.count(), 1);  // slot 0 is ticked at start
}

TEST(MatrixDialogTest, MultiplyShowsTheProductAndCancelRestores) {
  ToolsFixture t;
  MatrixDialog dialog(t.transform, t.prompts, 2);
  dialog.show();
  const QString typed[4] = {"2", "0", "0", "2"};
  for (int i = 0; i < 4; ++i) Find<QLineEdit>(dialog, QStringLiteral("Text1(%1)").arg(i))->setText(typed[i]);
  Click(dialog, "MultiplyCommand");
  EXPECT_EQ(Find<QLabel>(dialog, QStringLiteral("MatrixLabel(0)"))->text(), QStringLiteral("2"));
  // The labels number the 2 by 2 matrix 0 to 3 row by row, so 3 is its lower right element.
  EXPECT_EQ(Find<QLabel>(dialog, QStringLiteral("MatrixLabel(3)"))->text(), QStringLiteral("2"));
  EXPECT_TRUE(Find<QLineEdit>(dialog, QStringLiteral("Text1(0)"))->text().isEmpty());

  // The first press emptied the boxes, so this one has nothing to multiply by and is refused.
  Click(dialog, "MultiplyCommand");
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Matrix!"});

  Click(dialog, "CancelCommand");
  // Cancel has to refresh the labels as well as the matrix, or the dialog would go on showing the
  // product.
  EXPECT_EQ(Find<QLabel>(dialog, QStringLiteral("MatrixLabel(0)"))->text(), QStringLiteral("1"));
  EXPECT_EQ(t.transform.M[0], 1);
}

}  // namespace
}  // namespace curvella
