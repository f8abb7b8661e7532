#pragma once

/// The script engine, with the steps and finders that need only the core of the game.
void RegisterScripts();

// Its parts, one for each family.
void RegisterWaitingSteps();
void RegisterSpeechSteps();
void RegisterStagingSteps();
void RegisterPointingSteps();
void RegisterMenuSteps();
void RegisterInterfaceSteps();
void RegisterWorldSteps();
void RegisterReportingSteps();
void RegisterChainingSteps();
void RegisterCoreFinders();
