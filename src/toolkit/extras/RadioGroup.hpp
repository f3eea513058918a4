#pragma once

#include "toolkit/ToggleButton.hpp"

namespace kipzo {

/// Keeps one of several toggle buttons on. It neither owns nor places them.
class RadioGroup : public Group {
public:
    enum class Direction { Left, Right };

    struct Change {
        ToggleButton& button;
        std::string buttonName;
        std::optional<int> index;
        /// From the index selected before; absent for the same index, or none.
        std::optional<Direction> direction;
        /// As given to `selectButton`.
        bool initSelect = false;
    };

    struct Entry {
        std::string name;
        Ref<ToggleButton> displayObject;
        std::optional<int> index;
    };

    using Group::Group;

    Signal<const Change&> selectedChange;

    void addButton(const Entry& entry);
    /// The button is no longer switched by the others, but a tap on it still selects it.
    void removeButton(std::string_view buttonName);

    /// Decides whether taps change the selection, and enables or disables the named button, or else all but
    /// the excepted one, without changing their looks. False for an unknown name.
    bool setEnable(bool isEnabled, std::string_view buttonName = {}, std::string_view exceptName = {});
    void setVisible(bool areVisible);

    /// Throws for an unknown name.
    void selectButton(std::string_view buttonName, bool initSelect = false);
    /// Without an event. Gives `selected`.
    const std::string& selectIndex(int index);

    /// The name chosen by one of the two above; a tap does not change it.
    const std::string& selected() const { return selected_; }
    int selectedIndex() const { return selectedIndex_; }

private:
    void onToggle(const Entry& entry, bool isActive);
    void choose(const Entry& entry, bool initSelect);
    const Entry* find(std::string_view buttonName) const;

    std::map<std::string, Entry, std::less<>> buttons_;
    bool enable_ = true;
    int selectedIndex_ = 0;
    std::string selected_;
};

} // namespace kipzo
