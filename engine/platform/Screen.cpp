/*
 * Keeps the output's size and safe area in process-wide variables. Until a safe area is set, the
 * whole output counts as safe and follows each change of size.
 */
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

int g_width = 1080;
int g_height = 2220;
Rect g_safeArea{0.0f, 0.0f, 1080.0f, 2220.0f};
bool g_safeAreaSet = false;

}

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
Rect Screen::SafeArea()
{
    return g_safeAreaSet ? g_safeArea : Rect{0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height)};
}

void Screen::SetSize(int width, int height)
{
    g_width = width;
    g_height = height;
}

void Screen::SetSafeArea(Rect safeArea)
{
    g_safeArea = safeArea;
    g_safeAreaSet = true;
}

}
