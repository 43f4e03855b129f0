package fixtures;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.PrintStream;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;

/** Puts the desktop shell's classes within the client's reach for a while, and collects what they log. */
public final class ShellClasses {
    private static final ByteArrayOutputStream log = new ByteArrayOutputStream();
    private static final PrintStream standardError = System.err;

    private ShellClasses() {}

    public static void add(String jar) throws IOException {
        URL[] archives = {new File(jar).toURI().toURL()};
        Thread.currentThread().setContextClassLoader(new URLClassLoader(archives, ShellClasses.class.getClassLoader()));
        System.setErr(new PrintStream(log, true, StandardCharsets.UTF_8));
    }

    public static String remove() {
        Thread.currentThread().setContextClassLoader(ShellClasses.class.getClassLoader());
        System.setErr(standardError);
        String text = log.toString(StandardCharsets.UTF_8);
        log.reset();
        return text;
    }
}
