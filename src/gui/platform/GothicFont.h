#pragma once

#include <QFont>

// The proportional Gothic face the windows were designed with, or the nearest Japanese face the
// desktop has. The printed page is set in it too.
QFont GothicFont(double pointSize, bool bold);
