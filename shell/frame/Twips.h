#pragma once

#include <QRect>

// The unit of every layout: 1/1440 inch. Qt scales its pixels to the screen, so one of them is always 15 twips.
class Twips {
public:
    static constexpr int PerPixel = 15;
    static constexpr int PerPoint = 20;

    // Implicit, so that a layout is written in plain numbers. Only a constant converts, never a count of pixels
    // worked out on the way.
    consteval Twips(int count) : count(count) {}

    constexpr int Pixels() const { return count / PerPixel; }

private:
    int count;
};

struct TwipsPoint {
    Twips left, top;
    constexpr QPoint Pixels() const { return {left.Pixels(), top.Pixels()}; }
};

struct TwipsSize {
    Twips width, height;
    constexpr QSize Pixels() const { return {width.Pixels(), height.Pixels()}; }
};

struct TwipsRect {
    Twips left, top, width, height;
    constexpr QRect Pixels() const { return {left.Pixels(), top.Pixels(), width.Pixels(), height.Pixels()}; }
};
