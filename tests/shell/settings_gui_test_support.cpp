/*
 * List helpers for widget tests: ItemTexts reads item texts in order, and ClickItem finds an item
 * by exact text, scrolls it into view and clicks the centre of its rectangle in the viewport.
 */
#include "tests/shell/settings_gui_test_support.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix::test {

QStringList ItemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

void ClickItem(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    // ASSERT_FALSE returns from this void function, so the click is skipped when the item is
    // missing.
    ASSERT_FALSE(found.isEmpty()) << "no item " << text.toStdString() << " in " << list->objectName().toStdString();
    // visualItemRect of an item out of view lies outside the viewport, so scrolling first keeps
    // the click from missing.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

}  // namespace pendrix::test
