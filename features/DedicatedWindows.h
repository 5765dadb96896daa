#pragma once

#include <QString>
#include <string_view>

class QDialog;
class QWidget;

namespace qsr {

// The dedicated windows by class name ("TVlanStaticForm"), as the catalog's
// rows name them. Each window registers itself in its own source file with a
// DedicatedWindowRegistration, so a new window needs no code elsewhere.
class DedicatedWindows {
public:
    using Factory = QDialog *(*)(QWidget *owner);

    // False when the name is taken already. The name must live as long as the
    // program (a literal).
    static bool Register(std::string_view windowClass, Factory factory);
    // True when a window of that class can be created.
    static bool Has(std::string_view windowClass);
    // A new window of the class with the given owner (null: the application),
    // or null for an unknown class.
    static QDialog *Create(std::string_view windowClass, QWidget *owner);
};

// Registers Window under a class name when the program starts:
//     const DedicatedWindowRegistration<TVlanStaticForm> registration("TVlanStaticForm");
template<typename Window>
class DedicatedWindowRegistration {
public:
    explicit DedicatedWindowRegistration(std::string_view windowClass)
    {
        DedicatedWindows::Register(windowClass, [](QWidget *owner) -> QDialog * { return new Window(owner); });
    }
};

} // namespace qsr
