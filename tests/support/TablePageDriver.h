#pragma once

#include "binding/DiDARURequest2Edits.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "tests/binding/MessageBoxCatcher.h"
#include "tests/support/GuiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <map>
#include <vector>

namespace qsr::test {

// Drives a table page as a user does: the Add dialog filled row by row, a
// row selected and deleted after the confirmation.
class TablePageDriver {
public:
    explicit TablePageDriver(TSNMPListViewPanel *page) : m_page(page) {}

    // Clicks Add, types the values (row index -> text; combo rows take the
    // option label), checks those rows and clicks Set. inDialog runs first,
    // with the dialog, for extra checks. When the dialog stays open after Set
    // (the write was refused), refused runs with it, and Close ends it.
    // Returns the texts of the message boxes Set showed (answered with OK).
    std::vector<QString> AddRow(const std::map<int, QString> &values,
                                const std::function<void(QWidget *)> &inDialog = {},
                                const std::function<void(QWidget *)> &refused = {})
    {
        std::vector<QString> messages;
        WhenModal([&](QWidget *dialog) {
            if (inDialog)
                inDialog(dialog);
            for (const auto &[i, text] : values) {
                TEditsPanel::Row &row = m_page->EditsPanel->Rows[size_t(i)];
                if (auto *edit = qobject_cast<QLineEdit *>(row.Editor))
                    edit->setText(text);
                else if (auto *combo = qobject_cast<QComboBox *>(row.Editor))
                    combo->setCurrentIndex(combo->findText(text));
                if (row.CheckBox->isEnabled())
                    row.CheckBox->setChecked(true);
            }
            QPushButton *set = dialog->findChild<QPushButton *>(QStringLiteral("SetCheckedButton"));
            set->setEnabled(true);
            {
                MessageBoxCatcher boxes;
                set->click();
                for (const MessageBoxCatcher::Box &box : boxes.boxes)
                    messages.push_back(box.text);
            }
            if (!dialog->isVisible())
                return;
            if (refused)
                refused(dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("CloseButton"))->click();
        });
        m_page->ButtonPanel->AddButton->click();
        WaitFor([this] { return !m_page->Binding->Busy(); });
        return messages;
    }

    // Selects the first row whose column holds text; false when there is none.
    bool Select(int column, const QString &text)
    {
        QTreeWidget *list = m_page->ListPanel->ListView;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(column) == text) {
                list->setCurrentItem(list->topLevelItem(i));
                m_page->ButtonPanel->EditButton->setEnabled(true);
                m_page->ButtonPanel->DeleteButton->setEnabled(true);
                return true;
            }
        return false;
    }

    // Deletes the selected row, answering the confirmation with OK.
    void DeleteSelected()
    {
        WhenModal([](QWidget *box) {
            if (auto *question = qobject_cast<QMessageBox *>(box))
                question->button(QMessageBox::Ok)->click();
        });
        m_page->ButtonPanel->DeleteButton->click();
        WaitFor([this] { return !m_page->Binding->Busy(); });
    }

private:
    TSNMPListViewPanel *m_page;
};

} // namespace qsr::test
