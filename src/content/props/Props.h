/*
 * Declares the designs that rooms are furnished with, so that users need not know which source
 * file models them. Each definition is written as Props::kName and must match a declaration here.
 * A definition gives a name, a kind, a size, a colour and a modelling function, and may add a
 * function that dresses the finished object.
 */
#pragma once

#include "content/props/Prop.h"

/// The furniture catalogue. Each group is modelled in a file of its name.
namespace Props {

// Office
extern const PropDesign kDesk;
extern const PropDesign kOfficeChair;
extern const PropDesign kCabinet;
extern const PropDesign kBookcase;
extern const PropDesign kCopier;
extern const PropDesign kWaterCooler;
extern const PropDesign kWhiteboard;
extern const PropDesign kRoundTable;
extern const PropDesign kPalm;
extern const PropDesign kTopiary;
extern const PropDesign kPlanter;
extern const PropDesign kBin;
extern const PropDesign kGlassScreen;

// Lounge
extern const PropDesign kSofa;
extern const PropDesign kTealSofa;
extern const PropDesign kArmchair;
extern const PropDesign kCoffeeTable;
extern const PropDesign kTelevision;
extern const PropDesign kFloorLamp;
extern const PropDesign kBar;
extern const PropDesign kStool;
extern const PropDesign kPoolTable;
extern const PropDesign kSnackMachine;
extern const PropDesign kArcade;
extern const PropDesign kAquarium;
extern const PropDesign kPiano;

// Store
extern const PropDesign kRack;
extern const PropDesign kCrate;
extern const PropDesign kCrateStack;
// Sliding, like kBarrel and kTrafficCone; the other store props are Solid.
extern const PropDesign kParcel;
extern const PropDesign kBarrel;
// Three drums in one Solid design, so they do not slide as the single kBarrel does.
extern const PropDesign kBarrels;
extern const PropDesign kTrafficCone;
extern const PropDesign kForklift;
extern const PropDesign kGoldPallet;
extern const PropDesign kSackPallet;
extern const PropDesign kLockers;
extern const PropDesign kGearCase;

// Lab
extern const PropDesign kLabBench;
extern const PropDesign kSpecimenTank;
extern const PropDesign kServerRack;
extern const PropDesign kConsole;
extern const PropDesign kGasBottles;
extern const PropDesign kTrolley;
extern const PropDesign kReactor;

// Staging
extern const PropDesign kSandbags;
extern const PropDesign kGunRack;
extern const PropDesign kFieldRadio;
extern const PropDesign kBanner;
// Carries an extra build function, which puts the hologram above the table.
extern const PropDesign kMapTable;

}  // namespace Props
