#pragma once

#include <span>
#include <string_view>

namespace qsr {

// What the help says of a window with a layout and logic of its own (a
// dedicated window or the About window), beside what the catalog says of its
// entry (the objects it reads and writes among them): what the window shows,
// what each of its controls does and what each of its own messages means.
struct WindowGuide {
    struct Item {
        const char *name; // a control's caption, or a message as the window shows it
        const char *text; // what it does or means
    };

    const char *windowClass = nullptr; // e.g. "TVlanStaticForm"
    const char *shows = nullptr;       // one paragraph
    std::span<const Item> controls;
    std::span<const Item> messages;
};

// The guides of every dedicated window and of the About window.
std::span<const WindowGuide> WindowGuides();
// The guide of a window class, or null.
const WindowGuide *FindWindowGuide(std::string_view windowClass);

} // namespace qsr
