#pragma once

class MainWindow;
class ShotCamera;
struct AppContext;
struct Household;

// Opens every window of the program over the household, one after the other, as its menu item
// would open it, and has the camera take each. The main window must be shown first.
void takeWindowTour(ShotCamera &camera, AppContext &context, MainWindow &main, const Household &home);
