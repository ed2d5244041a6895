// The phone's media volume as the levels read and set it (a level is answered by turning the
// volume down). On the desktop the media stream is the emulated one of tv::Device: the volume
// keys of the emulation move it a step at a time and its on-screen bar shows every change.
#pragma once

class AndroidNativeVolumeService {
 public:
  // Shows the volume bar when the volume is set.
  static constexpr int FLAGSHOWUI = 1;
  // The id of the media stream (the only stream the game touches).
  static constexpr int STREAMMUSIC = 3;

  // Current index over the maximum index of the media stream, 0..1.
  static float GetSystemVolume();
  // Sets the media stream's index to floor(maximum index x volume), limited to 0..maximum,
  // and shows the volume bar. NaN changes nothing.
  static void SetSystemVolume(float volume);

  // The stream's indices (what the two operations above are made of).
  static int GetStreamVolume();
  static int GetStreamMaxVolume();
  static void SetStreamVolume(int index, int flags);
};
