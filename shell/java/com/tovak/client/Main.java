package com.tovak.client;

import java.util.Arrays;

/** The desktop shell. Its main thread becomes the GL thread. */
public final class Main {
    private Main() {}

    /** The launcher passes its own folder, with the trailing slash, before the user's options. */
    public static void main(String[] arguments) {
        String home = arguments[0];
        System.load(home + "liblwclient.so");
        System.load(home + "liblwshell.so");
        System.exit(Host.exitStatus(run(home, Arrays.copyOfRange(arguments, 1, arguments.length))));
    }

    /** Opens the window and drives {@link Host} and {@link NativeClient} until the end; gives the exit status. */
    private static native int run(String home, String[] options);
}
