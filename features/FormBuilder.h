#pragma once

#include <QString>
#include <functional>

class QBoxLayout;
class QComboBox;
class QDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qsr {

// Makes the named controls of a dedicated window, owned by the window, and
// lays them out: a main area beside a column of buttons, with a memo or a
// status bar below.
class FormBuilder {
public:
    explicit FormBuilder(QDialog *form) : m_form(form) {}

    // A button at the end of column; click runs when it is pressed.
    QPushButton *Button(QBoxLayout *column, const char *name, const QString &text,
                        const std::function<void()> &click) const;
    // A read-only memo for status lines.
    QPlainTextEdit *Memo(const char *name = "Memo1") const;
    // A list view whose rows can be copied (Ctrl+C) and exported to CSV.
    QTreeWidget *ListView(const char *name) const;
    QLineEdit *Edit(const char *name) const;
    QComboBox *Combo(const char *name) const;
    // A framed static text.
    QLabel *StaticText(const char *name) const;
    // A main area of captioned fields: a form layout, in a widget of its own.
    QFormLayout *Fields() const;
    // A new page of pages, its content to be laid out top to bottom without margins.
    QWidget *Page(QTabWidget *pages, const QString &caption) const;
    // The row counter (ST_Count2 unless named) over its caption ("Samples"
    // unless given; none when empty), kept at the list's row count whenever
    // its rows change.
    QLabel *RowCounter(QBoxLayout *column, QTreeWidget *list, const char *name = "ST_Count2",
                       const QString &caption = QStringLiteral("Samples")) const;
    // A status bar without size grip whose one panel, returned in panel when
    // asked for, fills it.
    QStatusBar *StatusBar(QLabel **panel = nullptr) const;
    // The window's layout: main beside the button column, bottom (if any)
    // below both.
    void Arrange(QWidget *main, QBoxLayout *buttons, QWidget *bottom) const;

    // Keeps button enabled exactly while a row of list is selected.
    static void EnableWhileSelected(QPushButton *button, QTreeWidget *list);
    // Calls handler with the selected row of list, or null when no row is
    // selected, whenever its selection changes; made after the list is bound,
    // it runs after the binding has filled its controls from the row.
    void OnRowClick(QTreeWidget *list, const std::function<void(QTreeWidgetItem *row)> &handler) const;

private:
    QDialog *m_form;
};

} // namespace qsr
