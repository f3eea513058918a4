#pragma once

#include "bake/Art.hpp"

namespace kipzo::bake {

/// Pictures and marks to be painted, back to front.
class Collage {
public:
    struct Ink {
        double red = 0;
        double green = 0;
        double blue = 0;
        double alpha = 1;
    };

    /// `place` maps the drawing's units to the collage's.
    void add(const Picture& picture, const Transform& place = {}, float alpha = 1, bool isAdditive = false);
    void add(const Collage& other, const Transform& place = {});
    void addOutline(std::vector<Vec2> corners, Ink ink);
    void addOutline(const Rect& box, Ink ink);
    /// A small cross.
    void addMark(Vec2 point, Ink ink);
    /// From its top left corner. Text keeps its size and stays upright.
    void addLabel(std::string text, Vec2 corner);

    /// Around pictures and outlines.
    Rect bounds() const;
    /// Paints that part, magnified, on a mid-tone.
    Bitmap paint(const Rect& view, float zoom = 1) const;

private:
    struct Item {
        Transform place;
        const Picture* picture = nullptr;
        float alpha = 1;
        bool isAdditive = false;
        std::vector<Vec2> corners;
        Ink ink;
        std::string label;
    };

    static void paintPicture(cairo_t* pen, const Item& item, const Transform& place, const Bitmap& pixels);
    static void paintOutline(cairo_t* pen, const Item& item, const Transform& place);
    static void paintLabel(cairo_t* pen, const Item& item, const Transform& place);

    std::vector<Item> items_;
};

/// Labelled cells, set in rows like words on a page.
class Sheet {
public:
    /// Shows that part of the collage, magnified; less so if it would not fit the page.
    void add(const std::string& label, const Collage& collage, const Rect& view, float zoom = 1);
    void startRow();
    Bitmap paint() const;

    static constexpr float pageWidth = 1800;
    static constexpr float gap = 10;

private:
    Collage page_;
    Vec2 cursor_{gap, gap};
    Vec2 extent_{gap, 0};
};

inline constexpr Collage::Ink guideInk{1, 1, 1, 0.25};
inline constexpr Collage::Ink markInk{1, 0, 1, 0.8};

} // namespace kipzo::bake
